/*
 * Ties the two weapon tables together by reference and visits both under their member names.
 */
#pragma once
// Root of the weapon tables.
#include "core/ExtraWeaponData.h"
#include "core/WeaponData.h"
#include "platform/assets/ConfigRef.h"

struct GameData {
    platform::ConfigRef<WeaponData> weaponData;
    platform::ConfigRef<ExtraWeaponData> extraWeaponData;

    void Fields(platform::FieldVisitor& v) {
        v("weaponData", weaponData);
        v("extraWeaponData", extraWeaponData);
    }
};
