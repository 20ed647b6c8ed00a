/*
 * Finds a gun's configuration by linear scan; the pointer is valid while the list is unchanged.
 */
#include "core/WeaponData.h"

const WeaponDataConfig* WeaponData::GetConfig(WeaponType weaponType) const {
    for (const auto& config : _weaponDataConfigs)
        if (config.weaponType == weaponType) return &config;
    return nullptr;
}
