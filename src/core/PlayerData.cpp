/*
 * Implements the player's record: visiting its fields, changing the coin balance, building a
 * starting record from the configuration tables and finding entries by type. The default record
 * copies configuration order into its lists, which PlayerDataCheck then uses as the reference when
 * it fits a stored record.
 */
#include "core/PlayerData.h"

#include <algorithm>
#include <climits>

#include "core/EventManager.h"
#include "core/GameData.h"

void PlayerData::Fields(platform::FieldVisitor& v) {
    v("zone", zone);
    v("level", level);
    v("coin", coin);
    v("lastSelectedWeapon", lastSelectedWeapon);
    v("weapons", weapons);
    v("extraWeapons", extraWeapons);
    v("joystickData", joystickData);
}

void PlayerData::AddCoins(int coins, bool isRaiseEvent) {
    // Listeners get the requested change, even when the sum below is cut off at a limit.
    if (isRaiseEvent) EventManager::RaiseOnCoinValueChanged(coins);
    // Saturates at the ends of the int range instead of wrapping a large balance negative.
    coin = static_cast<int>(std::clamp<long long>(static_cast<long long>(coin) + coins, INT_MIN, INT_MAX));
}

PlayerData PlayerData::GetDefaultPlayerData(const GameData& gameData) {
    PlayerData record;
    // Both tables are dereferenced unchecked, so they must be loaded before this call;
    // PlayerDataCheck::Repair tests them first.
    for (const auto& config : gameData.weaponData->_weaponDataConfigs)
        record.weapons.push_back({config.weaponType, config.initialBullets, config.isInitialUnlock, false});
    for (const auto& config : gameData.extraWeaponData->_weaponDataConfigs)
        record.extraWeapons.push_back({config.extraWeaponType, config.initialCount, 0.0f, false, false});
    return record;
}

// The pointer aims into the vector, so adding entries or replacing the list invalidates it.
PlayerWeaponData* PlayerData::GetPlayerWeaponData(WeaponType type) {
    for (auto& w : weapons)
        if (w.type == type) return &w;
    return nullptr;
}

PlayerExtraWeaponData* PlayerData::GetPlayerExtraWeaponData(ExtraWeaponType type) {
    for (auto& w : extraWeapons)
        if (w.type == type) return &w;
    return nullptr;
}
