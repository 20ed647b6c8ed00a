#include "player/AutoplayBot.h"

#include <limits>

#include "core/DataManager.h"
#include "core/GameplayGameManager.h"
#include "enemies/AIEnemy.h"
#include "levels/BaseLevel.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/TestInputState.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/runner/RunOptions.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/menus/GameplayUIManager.h"
#include "weapons/DroppedWeaponAmmo.h"

using platform::TestInputState;
using platform::Vector2;
using platform::Vector3;

void AutoplayBot::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("keepDistance", keepDistance);
    v("minDistance", minDistance);
    v("lowHealth", lowHealth);
    v("pickupRange", pickupRange);
}

bool AutoplayBot::Active() const { return forced || platform::RunOptions::Current().autoplay; }

Vector2 AutoplayBot::StickToward(const Vector3& from, const Vector3& to) {
    Vector2 d(to.x - from.x, to.z - from.z);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : Vector2(0, 0);
}

void AutoplayBot::Update() {
    if (!Active()) return;
    GameplayGameManager* session = GameplayGameManager::_instance;
    Player* player = session ? session->_player.get() : nullptr;
    if (!session || !player || !session->IsPlaying()) {
        TestInputState::move = Vector2(0, 0);
        TestInputState::aim = Vector2(0, 0);
        return;
    }
    const Vector3 at = player->gameObject()->transform()->position();
    UseHealthKitWhenLow(*player);

    float distance = 0;
    AIEnemy* enemy = NearestEnemy(at, distance);
    Vector3 pickup;
    const bool safe = !enemy || distance > keepDistance + 3;
    if (safe && FindPickup(at, pickup)) {
        TestInputState::move = PathStick(at, pickup);
        TestInputState::aim = enemy ? StickToward(at, enemy->gameObject()->transform()->position()) : Vector2(0, 0);
        return;
    }
    if (!enemy) {
        TestInputState::move = Vector2(0, 0);
        TestInputState::aim = Vector2(0, 0);
        return;
    }
    const Vector3 target = enemy->gameObject()->transform()->position();
    const Vector2 toward = StickToward(at, target);
    logTimer_ -= platform::Time::deltaTime;
    if (logTimer_ <= 0) {
        logTimer_ = 5;
        platform::Log::Debug("AutoplayBot : nearest enemy ", distance, " m at (", target.x, ", ", target.z,
                             "), player at (", at.x, ", ", at.z, ")");
    }
    // Aiming exactly along an axis would leave the facing as it was, so nudge such a stick.
    Vector2 aim = toward;
    if (aim.x == 0) aim.x = 0.01f;
    if (aim.y == 0) aim.y = 0.01f;
    TestInputState::aim = aim;

    strafeTimer_ -= platform::Time::deltaTime;
    if (strafeTimer_ <= 0) {
        strafeSign_ = -strafeSign_;
        strafeTimer_ = 2.5f;
    }
    if (distance > keepDistance) TestInputState::move = PathStick(at, target);
    else if (distance < minDistance) TestInputState::move = -toward;
    else TestInputState::move = Vector2(-toward.y, toward.x) * strafeSign_ * 0.6f;  // circle it
}

AIEnemy* AutoplayBot::NearestEnemy(const Vector3& from, float& distance) const {
    const BaseLevel* level = GameplayGameManager::_instance->GetCurrentLevel();
    if (!level) return nullptr;
    AIEnemy* best = nullptr;
    distance = std::numeric_limits<float>::max();
    for (const auto& enemy : level->_listEnemy) {
        if (!enemy || !enemy->IsAlive() || !enemy->gameObject()->activeInHierarchy()) continue;
        const float d = glm::distance(from, enemy->gameObject()->transform()->position());
        if (d < distance) {
            distance = d;
            best = enemy.get();
        }
    }
    return best;
}

bool AutoplayBot::FindPickup(const Vector3& from, Vector3& at) const {
    const BaseLevel* level = GameplayGameManager::_instance->GetCurrentLevel();
    if (!level) return false;
    float best = pickupRange;
    bool found = false;
    for (auto* ammo : level->gameObject()->GetComponentsInChildren<Zintra::Weapon::DroppedWeaponAmmo>(false)) {
        const Vector3 p = ammo->gameObject()->transform()->position();
        const float d = glm::distance(from, p);
        if (d < best) {
            best = d;
            at = p;
            found = true;
        }
    }
    return found;
}

// Follows the navigation mesh around cover instead of walking into it.
Vector2 AutoplayBot::PathStick(const Vector3& from, const Vector3& to) const {
    auto* nav = gameObject()->world()->GetSystem<platform::NavMeshSystem>();
    std::vector<Vector3> corners;
    if (nav && nav->CalculatePath(from, to, corners)) {
        for (const Vector3& corner : corners)
            if (glm::distance(Vector2(corner.x, corner.z), Vector2(from.x, from.z)) > 0.6f)
                return StickToward(from, corner);
    }
    return StickToward(from, to);
}

void AutoplayBot::UseHealthKitWhenLow(Player& player) {
    kitCooldown_ -= platform::Time::deltaTime;
    PlayerHealth* health = player._playerHealth.get();
    if (!health || kitCooldown_ > 0 || health->playerMaxHealth <= 0) return;
    if (health->CurrentHealth() / health->playerMaxHealth > lowHealth) return;
    auto* hud = GameplayUIManager::Find<GameplayView>();
    if (!hud) return;
    hud->OnHealthKitButtonClick();  // the same handler the HUD's button calls
    kitCooldown_ = 2;
}
