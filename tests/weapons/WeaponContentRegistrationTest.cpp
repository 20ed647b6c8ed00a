// The gun and grenade templates are named by the shipped weapon tables, so any test that loads
// config/GameData.json needs their component types: register them before the first test runs.
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runner/EngineSetup.h"
#include "weapons/WeaponTypes.h"

namespace {

const bool kRegistered = [] {
    platform::RegisterEngineTypes();
    RegisterWeaponTypes();
    return true;
}();

TEST(WeaponContentRegistrationTest, EveryWeaponTemplateTypeIsKnownBeforeTheTablesLoad) {
    EXPECT_TRUE(kRegistered);
    for (const char* type : {"Pistol", "Shotgun", "AssaultRifle", "SMG", "WeaponHoldAndFire", "FlameThrower",
                             "WeaponKnife", "WeaponThrowable", "Grenade", "Bullet", "BulletPool", "WeaponSfx"})
        EXPECT_TRUE(platform::TypeRegistry::Has(type)) << type;
}

}  // namespace
