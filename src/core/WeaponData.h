#pragma once
// The guns, in the order the player record copies (one index for configuration, record and hand).
#include <vector>

#include "core/WeaponDataConfig.h"

struct WeaponData {
    std::vector<WeaponDataConfig> _weaponDataConfigs;

    // The first entry of that type, or null.
    const WeaponDataConfig* GetConfig(WeaponType weaponType) const;

    void Fields(platform::FieldVisitor& v) { v("_weaponDataConfigs", _weaponDataConfigs); }
};
