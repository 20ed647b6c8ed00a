/*
 * Looks up an extra item by type with a linear scan; the pointer it returns points into the
 * vector, so changing the list can invalidate it.
 */
#include "core/ExtraWeaponData.h"

const ExtraWeaponDataConfig* ExtraWeaponData::GetConfig(ExtraWeaponType extraWeaponType) const {
    for (const auto& config : _weaponDataConfigs)
        if (config.extraWeaponType == extraWeaponType) return &config;
    return nullptr;
}
