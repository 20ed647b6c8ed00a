#pragma once
// All of the player's progress, saved as one JSON text under "PDATA". Member order here is the
// order of the stored text.
#include <vector>

#include "core/PlayerExtraWeaponData.h"
#include "core/PlayerJoystickData.h"
#include "core/PlayerWeaponData.h"

struct GameData;

struct PlayerData {
    int zone = 0;
    int level = 0;
    int coin = 200;
    WeaponType lastSelectedWeapon = WeaponType::Pistol;
    std::vector<PlayerWeaponData> weapons;
    std::vector<PlayerExtraWeaponData> extraWeapons;
    PlayerJoystickData joystickData;

    // Raises the coin event with the change (before the balance moves) when asked, then adds `coins`
    // (negative to spend: callers check the balance first), saturating at the int range. The record
    // does not save itself: a coin change of the live record goes through DataManager::AddCoins.
    void AddCoins(int coins, bool isRaiseEvent);

    // A fresh record with one entry per configured gun and extra item, in configuration order.
    static PlayerData GetDefaultPlayerData(const GameData& gameData);

    // The first entry of that type, or null.
    PlayerWeaponData* GetPlayerWeaponData(WeaponType type);
    PlayerExtraWeaponData* GetPlayerExtraWeaponData(ExtraWeaponType type);

    void Fields(platform::FieldVisitor& v);
};
