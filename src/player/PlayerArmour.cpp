#include "player/PlayerArmour.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "player/PlayerHealth.h"

namespace {
PlayerExtraWeaponData* ArmourRecord() {
    DataManager* data = DataManager::_instance;
    return data ? data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::Armour) : nullptr;
}
}  // namespace

void PlayerArmour::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("maxArmourHealth", maxArmourHealth);
}

void PlayerArmour::Init(float health) {
    currentArmourHealth = health;
    isLoaded_ = true;
    EventManager::RaiseOnArmourTakeDamage(maxArmourHealth > 0 ? health / maxArmourHealth : 0);
}

void PlayerArmour::TakeDamage(float damage) {
    const bool hadArmour = currentArmourHealth > 0;
    currentArmourHealth = std::clamp(currentArmourHealth - damage, 0.0f, maxArmourHealth);
    EventManager::RaiseOnArmourTakeDamage(maxArmourHealth > 0 ? currentArmourHealth / maxArmourHealth : 0);
    // The record follows each hit, as a gun's reserve follows each shot: leaving the level saves
    // before this component is disabled, so a write-back on disable alone would come too late.
    PlayerExtraWeaponData* record = isLoaded_ ? ArmourRecord() : nullptr;
    if (record) record->remainingArmour = currentArmourHealth;
    // Only the hit that breaks the armour spends a piece; hits on a broken one spend nothing.
    if (currentArmourHealth > 0 || !hadArmour) return;
    if (record) record->count -= 1;
    PlayerHealth::ShowMessage(Constants::MSG_ARMOUR_DESTROYED, PlayerHealth::kMessageSeconds);
}

void PlayerArmour::OnDisable() {
    // A character that never loaded its armour (a scene without a level start) has nothing to
    // write back; writing its empty pool would wipe the stored remainder.
    if (!isLoaded_) return;
    if (PlayerExtraWeaponData* record = ArmourRecord()) record->remainingArmour = currentArmourHealth;
}
