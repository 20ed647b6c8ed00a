#pragma once
// The extra items, in the order the player record copies.
#include <vector>

#include "core/ExtraWeaponDataConfig.h"

struct ExtraWeaponData {
    std::vector<ExtraWeaponDataConfig> _weaponDataConfigs;

    // The first entry of that type, or null.
    const ExtraWeaponDataConfig* GetConfig(ExtraWeaponType extraWeaponType) const;

    void Fields(platform::FieldVisitor& v) { v("_weaponDataConfigs", _weaponDataConfigs); }
};
