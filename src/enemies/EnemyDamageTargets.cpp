#include "enemies/EnemyDamageTargets.h"

#include "core/Constants.h"
#include "session/GameplayGameManager.h"
#include "enemies/EnemyLevelLink.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"

// The ally and the defence and rescue pieces are written after the enemies; each joins in as soon
// as its header is in the tree.
#if __has_include("enemies/NPCCharacterAI.h")
#include "enemies/NPCCharacterAI.h"
#define ZINTRA_HAS_NPC 1
#endif
#if __has_include("levels/DefenceStructure.h")
#include "levels/DefenceStructure.h"
#define ZINTRA_HAS_DEFENCE_STRUCTURE 1
#endif
#if __has_include("levels/DefenceWall.h")
#include "levels/DefenceWall.h"
#define ZINTRA_HAS_DEFENCE_WALL 1
#endif
#if __has_include("levels/RescueObject.h")
#include "levels/RescueObject.h"
#define ZINTRA_HAS_RESCUE_OBJECT 1
#endif

namespace {

template <class T> T* Find(platform::GameObject& go) { return go.GetComponentInParent<T>(); }

bool DamagePlayerSide(platform::GameObject& go, float damage) {
    if (auto* health = Find<PlayerHealth>(go)) health->TakeDamage(damage);
#ifdef ZINTRA_HAS_NPC
    // The ally carries the player tag too.
    if (auto* npc = Find<NPCCharacterAI>(go)) npc->TakeDamage(damage);
#endif
    return true;
}

template <class T> bool DamageIf([[maybe_unused]] platform::GameObject& go, [[maybe_unused]] float damage) {
    if constexpr (requires(T& t) { t.TakeDamage(damage); }) {
        if (auto* t = Find<T>(go)) t->TakeDamage(damage);
    }
    return true;
}

}  // namespace

platform::Transform* EnemyDamageTargets::PlayerTransform() {
    auto* session = GameplayGameManager::_instance;
    return session && session->_player ? session->_player->transform() : nullptr;
}

bool EnemyDamageTargets::IsDefenceStructureLevel() {
    auto* session = GameplayGameManager::_instance;
    if (!session) return false;
    return session->gameplayType == GameplayType::DefenceStructure ||
           EnemyLevelLink::IsDefenceStructureLevel(session->GetCurrentLevel());
}

bool EnemyDamageTargets::Damage(platform::Collider& other, float damage, bool structuresOnlyInDefenceLevel) {
    platform::GameObject& go = *other.gameObject();
    if (go.CompareTag(Constants::PLAYER_TAG)) return DamagePlayerSide(go, damage);
    if (go.CompareTag(Constants::DEFENCE_STRUCTURE_TAG)) {
        if (structuresOnlyInDefenceLevel && !IsDefenceStructureLevel()) return false;
#ifdef ZINTRA_HAS_DEFENCE_STRUCTURE
        return DamageIf<DefenceStructure>(go, damage);
#else
        return true;
#endif
    }
    if (go.CompareTag(Constants::RESCUE_OBJECT_TAG)) {
#ifdef ZINTRA_HAS_RESCUE_OBJECT
        return DamageIf<RescueObject>(go, damage);
#else
        return true;
#endif
    }
    if (go.CompareTag(Constants::DEFENCE_WALL_TAG)) {
#ifdef ZINTRA_HAS_DEFENCE_WALL
        return DamageIf<DefenceWall>(go, damage);
#else
        return true;
#endif
    }
    return false;
}
