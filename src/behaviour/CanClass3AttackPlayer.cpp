/*
 * Decides afresh on each update whether a class-3 creature may attack, keeping no result between
 * updates.
 */
#include "behaviour/CanClass3AttackPlayer.h"

#include <glm/geometric.hpp>

#include "behaviour/Class3BehaviourEnemy.h"
#include "behaviour/EnemyTaskHelpers.h"
#include "platform/core/Transform.h"

void CanClass3AttackPlayer::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
}

platform::TaskStatus CanClass3AttackPlayer::OnUpdate() {
    if (!class3Enemy) return platform::TaskStatus::Failure;
    // Being hurt or called is tested first, so either one succeeds at any distance and even
    // without a player. Health is normalized, so 0.99 already counts as hurt.
    if (class3Enemy->NormalizedHealth() < 1 || class3Enemy->isCallReceivedFromClass3)
        return platform::TaskStatus::Success;
    // The player's own position, not the scanned target point.
    const platform::Transform* player = EnemyTaskHelpers::PlayerTransform();
    if (player &&
        glm::distance(class3Enemy->transform()->position(), player->position()) < class3Enemy->attackRange)
        return platform::TaskStatus::Success;
    return platform::TaskStatus::Failure;
}
