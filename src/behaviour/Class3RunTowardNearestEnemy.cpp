/*
 * OnStart searches the level's creatures once, keeps the position of the nearest living one and
 * sends the agent there; OnUpdate then waits for arrival. The position is a snapshot, so a
 * neighbour that moves away isn't followed.
 */
#include "behaviour/Class3RunTowardNearestEnemy.h"

#include <glm/geometric.hpp>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/Class3BehaviourEnemy.h"
#include "enemies/EnemyHealth.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

void Class3RunTowardNearestEnemy::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
    thisTransform = transform();
}

void Class3RunTowardNearestEnemy::OnStart() {
    // Reset before each search, or the last run's shorter distance would shut out neighbours that
    // are now farther away.
    nearestEnemyDistance = kSearchDistance;
    if (!class3Enemy) return;
    GetNearestEnemy();
    class3Enemy->PlayState(class3Enemy->stateNameWalk);
    if (class3Enemy->agent) class3Enemy->agent->SetDestination(nearestEnemyPosition);
}

platform::TaskStatus Class3RunTowardNearestEnemy::OnUpdate() {
    if (!class3Enemy) return platform::TaskStatus::Failure;
    const float stop = class3Enemy->agent ? class3Enemy->agent->stoppingDistance : 0;
    // The comparison is strict: with a stopping distance of 1, arrival counts at 0.9 but not at
    // exactly 1.
    if (glm::distance(thisTransform->position(), nearestEnemyPosition) < stop) {
        class3Enemy->PlayState("Idle");
        return platform::TaskStatus::Success;
    }
    return platform::TaskStatus::Running;
}

void Class3RunTowardNearestEnemy::GetNearestEnemy() {
    // Without another living creature in reach it stays where it is.
    nearestEnemyPosition = thisTransform->position();
    const BehaviourLevelManager* manager = BehaviourLevelManager::Instance;
    const BaseBehaviourLevel* level = manager ? manager->currentLevel.get() : nullptr;
    if (!level) return;
    const platform::Vector3 self = thisTransform->position();
    for (const auto& other : level->enemies) {
        // At distance 0 the creature itself would beat every neighbour.
        if (!other || other.get() == class3Enemy) continue;
        // A neighbour without a health component is passed over like a dead one.
        if (!other->enemyHealth || !other->enemyHealth->isAlive) continue;
        const float d = glm::distance(other->transform()->position(), self);
        // Neighbours at 40, 12 and 30 units leave the one at 12. On a tie the earlier in the list
        // stays.
        if (d < nearestEnemyDistance) {
            nearestEnemyDistance = d;
            nearestEnemyPosition = other->transform()->position();
        }
    }
}
