/*
 * Limits the chosen number of allies to those in the player's record.
 */
#include "enemies/NpcManager.h"

#include <algorithm>

#include "core/DataManager.h"

NpcManager NpcManager::instance;

int NpcManager::NpcCountToUse() const {
    // Choosing 3 with 1 owned gives 1; the stored choice stays 3.
    return std::clamp(npcCountToUse, 0, OwnedCount());
}

int NpcManager::OwnedCount() {
    if (!DataManager::_instance) return 0;
    const PlayerExtraWeaponData* allies =
        DataManager::_instance->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter);
    return allies ? std::max(0, allies->count) : 0;
}
