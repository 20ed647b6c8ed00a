/*
 * Decides in a fixed order: hurt, already alerted, target in view, called. The answer is Success
 * or Running, never Failure.
 */
#include "behaviour/EnemySightCondition.h"

#include <glm/geometric.hpp>

#include "behaviour/BehaviourEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "platform/core/Transform.h"

using platform::TaskStatus;

TaskStatus EnemySightCondition::Sight(BehaviourEnemy& enemy, float range, bool callWhenHurt,
                                      BehaviuorEnemyClassType hurtCall, float callRange) {
    EnemyTaskRoutines::FindNearestPlayer(enemy);
    // Even 0.99 counts as hurt, and the call goes out again on every such tick.
    if (enemy.NormalizedHealth() < 1) {
        if (callWhenHurt) EnemyTaskRoutines::CallNearByEnemy(enemy, hurtCall, callRange);
        return TaskStatus::Success;
    }
    // Once a sighting has cleared this flag, distance and cover no longer matter.
    if (!isEnemyIdleState) return TaskStatus::Success;
    const float distance =
        glm::distance(enemy.transform()->position(), enemy.currentAttackableTargetPosition);
    if (distance < range) {
        if (EnemyTaskRoutines::CheckForObstacleBetweenPlayer(enemy, _raycastOrigin, _raycastDirection,
                                                             obstaclesHit))
            return TaskStatus::Running;
        isEnemyIdleState = false;
        return TaskStatus::Success;
    }
    // Reached only with the target at or beyond the range.
    return enemy.isCallReceivedFromClass3 ? TaskStatus::Success : TaskStatus::Running;
}
