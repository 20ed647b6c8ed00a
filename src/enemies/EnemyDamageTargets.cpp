/*
 * Turns a touched collider into damage for whatever the player's side has there. Damage reads the
 * tag on the touched object itself and looks for the matching component on it or its parents, so a
 * child collider needs the tag too. The result reports that the tag was accepted, even when no
 * component was found to take the damage.
 */
#include "enemies/EnemyDamageTargets.h"

#include "core/Constants.h"
#include "enemies/EnemyLevelLink.h"
#include "enemies/NPCCharacterAI.h"
#include "levels/DefenceStructure.h"
#include "levels/DefenceWall.h"
#include "levels/RescueObject.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"

namespace {

template <class T> T* Find(platform::GameObject& go) {
    return go.GetComponentInParent<T>();
}

// Both lookups run because the player and the ally share one tag; normally one of them finds its
// component.
bool DamagePlayerSide(platform::GameObject& go, float damage) {
    if (auto* health = Find<PlayerHealth>(go)) health->TakeDamage(damage);
    if (auto* ally = Find<NPCCharacterAI>(go)) ally->TakeDamage(damage);
    return true;
}

}  // namespace

platform::Transform* EnemyDamageTargets::PlayerTransform() {
    auto* session = GameplayGameManager::_instance;
    return session && session->_player ? session->_player->transform() : nullptr;
}

// Either source is enough: the session's own gameplay type or the current level's.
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
        // Returning false here makes the structure look like an object no enemy attacks.
        if (structuresOnlyInDefenceLevel && !IsDefenceStructureLevel()) return false;
        if (auto* structure = Find<DefenceStructure>(go)) structure->TakeDamage(damage);
        return true;
    }
    if (go.CompareTag(Constants::DEFENCE_WALL_TAG)) {
        if (auto* wall = Find<DefenceWall>(go)) wall->TakeDamage(damage);
        return true;
    }
    if (go.CompareTag(Constants::RESCUE_OBJECT_TAG)) {
        if (auto* hostage = Find<RescueObject>(go)) hostage->TakeDamage(damage);
        return true;
    }
    return false;  // nothing an enemy attacks
}
