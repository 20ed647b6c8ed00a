/*
 * OnStart marks the scan as done with a failing result, which OnUpdate returns; the creature,
 * transform and player looked up at awake play no part in it.
 */
#include "behaviour/Class3ScanNearByEnemy.h"

#include "behaviour/Class3BehaviourEnemy.h"
#include "behaviour/EnemyTaskHelpers.h"

void Class3ScanNearByEnemy::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
    thisTransform = transform();
    player = EnemyTaskHelpers::PlayerTransform();
}

void Class3ScanNearByEnemy::OnStart() {
    isNearByEnemyScanned = true;
    taskStatus = platform::TaskStatus::Failure;
}

platform::TaskStatus Class3ScanNearByEnemy::OnUpdate() {
    return isNearByEnemyScanned ? taskStatus : platform::TaskStatus::Running;
}
