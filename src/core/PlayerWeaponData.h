#pragma once
// The player's standing with one gun: spare rounds outside the clip, owned, offered in the shop.
#include "core/GameEnums.h"

struct PlayerWeaponData {
    WeaponType type = WeaponType::Pistol;
    int bullets = 0;
    bool isUnlocked = false;
    bool isAvailable = false;

    void Fields(platform::FieldVisitor& v) {
        v("type", type);
        v("bullets", bullets);
        v("isUnlocked", isUnlocked);
        v("isAvailable", isAvailable);
    }
};
