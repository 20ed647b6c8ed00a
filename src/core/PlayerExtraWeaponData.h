#pragma once
// The player's standing with one extra item (grenades, allies, health kits, armour).
#include "core/GameEnums.h"

struct PlayerExtraWeaponData {
    ExtraWeaponType type = ExtraWeaponType::Grenade;
    int count = 0;
    float remainingArmour = 0;
    bool isUnlocked = false;
    bool isAvailable = false;

    void Fields(platform::FieldVisitor& v) {
        v("type", type);
        v("count", count);
        v("remainingArmour", remainingArmour);
        v("isUnlocked", isUnlocked);
        v("isAvailable", isAvailable);
    }
};
