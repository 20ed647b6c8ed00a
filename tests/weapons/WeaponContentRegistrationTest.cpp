// The gun and grenade templates are named by the shipped weapon tables, so every weapon
// component type must be registered (the test environment registers all of them).
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/TypeRegistry.h"

namespace {

TEST(WeaponContentRegistrationTest, EveryWeaponTemplateTypeIsKnownBeforeTheTablesLoad) {
    for (const char* type :
         {"Pistol", "Shotgun", "AssaultRifle", "SMG", "WeaponHoldAndFire", "FlameThrower", "WeaponKnife",
          "WeaponThrowable", "Grenade", "Bullet", "BulletPool", "WeaponSfx"})
        EXPECT_TRUE(platform::TypeRegistry::Has(type)) << type;
}

}  // namespace
