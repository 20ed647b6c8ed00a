/*
 * Runs the sight test inherited from EnemySightCondition with the creature's own attack and call
 * ranges, and fails when the object has no Class2BehaviourEnemy.
 */
#include "behaviour/CanClass2AttackPlayer.h"

#include "behaviour/Class2BehaviourEnemy.h"

void CanClass2AttackPlayer::OnAwake() {
    class2Enemy = GetComponent<Class2BehaviourEnemy>();
    thisTransform = transform();
}

platform::TaskStatus CanClass2AttackPlayer::OnUpdate() {
    if (!class2Enemy) return platform::TaskStatus::Failure;
    return Sight(*class2Enemy, class2Enemy->attackRange, true, BehaviuorEnemyClassType::Class2,
                 class2Enemy->callRange);
}
