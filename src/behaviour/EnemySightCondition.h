#pragma once
// What the three sight conditions share: scan for the nearest target, succeed at once when hurt,
// else wait idle until a target is close and in the open (or a call came), and from the first
// clear sight on only scan and succeed.
#include "core/GameEnums.h"
#include "platform/bt/BtTask.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

class BehaviourEnemy;

class EnemySightCondition : public platform::ConditionTask {
public:
    platform::Transform* thisTransform = nullptr;
    platform::Vector3 _raycastOrigin{0};
    platform::Vector3 _raycastDirection{0};
    platform::RaycastHit obstaclesHit;
    platform::RaycastHit targetHit;
    // Cleared by the first clear line of sight, for the life of the enemy.
    bool isEnemyIdleState = true;

protected:
    // `hurtCall` is the class called when the enemy is found hurt; `none` for nobody.
    platform::TaskStatus Sight(BehaviourEnemy& enemy, float range, bool callWhenHurt,
                               BehaviuorEnemyClassType hurtCall, float callRange);
};
