#include "player/AutoplayBulls.h"

#include <glm/geometric.hpp>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/BullEnemy.h"
#include "enemies/EnemyHealth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
// A bison charges at twice a bull's run; anything this fast toward the player is its charge.
constexpr float kChargeSpeed = 7;
// Far enough to get off its line before the horns arrive, near enough that it is coming now.
constexpr float kSidestepDistance = 9;
}  // namespace

bool AutoplayBulls::SidestepCharge(const platform::Vector3& at, platform::Vector2& move) {
    const BehaviourLevelManager* manager = BehaviourLevelManager::Instance;
    const BaseBehaviourLevel* level = manager ? manager->currentLevel.get() : nullptr;
    if (!level) return false;
    for (const auto& creature : level->enemies) {
        const auto* bull = dynamic_cast<const BullEnemy*>(creature.get());
        if (!bull || !bull->goBison || !bull->goBison->activeSelf() || !bull->agent || !bull->enemyHealth ||
            !bull->enemyHealth->isAlive)
            continue;
        platform::Vector3 toward = at - bull->transform()->position();
        toward.y = 0;
        const float distance = glm::length(toward);
        if (distance < 1e-3f || distance > kSidestepDistance) continue;
        const platform::Vector3 velocity = bull->agent->velocity();
        if (glm::dot(platform::Vector3(velocity.x, 0, velocity.z), toward / distance) < kChargeSpeed)
            continue;
        const platform::Vector2 line(toward.x / distance, toward.z / distance);
        platform::Vector2 side(-line.y, line.x);
        if (glm::dot(side, move) < 0) side = -side;
        move = side;
        return true;
    }
    return false;
}
