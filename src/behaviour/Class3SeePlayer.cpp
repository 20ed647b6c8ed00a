/*
 * Passes this creature's alert and call ranges to the shared sight check, with class 3 as the
 * class to call; without the creature component it fails.
 */
#include "behaviour/Class3SeePlayer.h"

#include "behaviour/Class3BehaviourEnemy.h"

void Class3SeePlayer::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
    thisTransform = transform();
}

platform::TaskStatus Class3SeePlayer::OnUpdate() {
    if (!class3Enemy) return platform::TaskStatus::Failure;
    return Sight(*class3Enemy, class3Enemy->alertRange, true, BehaviuorEnemyClassType::Class3,
                 class3Enemy->callRange);
}
