// Rules the shipped configuration tables must keep: one entry per type in enumeration order,
// the starting gun owned, prices rising with the unlock point, zones of 20 levels.
#include <gtest/gtest.h>

#include <set>

#include "GameTypes.h"
#include "core/GameData.h"
#include "core/LevelData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ConfigRef.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/FieldProbe.h"
#include "platform/runner/EngineSetup.h"
#include "support/LevelKinds.h"

namespace {

// Reads the game's own tables from the source asset folder, not the small tables the other core
// tests use, so a bad edit to the shipped JSON fails here. Asset root and type registry are set
// once for the suite, while the two table references belong to the fixture and are made anew for
// each test. The tests cross-check the tables: gun unlock zones against the zone list, and level
// templates against the kinds listed in the test support code.
class ConfigTablesTest : public ::testing::Test {
protected:
    // The tables name object templates, which load only once every component type is known.
    static void SetUpTestSuite() {
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        platform::RegisterEngineTypes();
        RegisterGameTypes();
    }
    // GoogleTest runs SetUpTestSuite before it constructs the first fixture, so the root and the
    // types are in place before these members exist.
    platform::ConfigRef<GameData> game{"config/GameData.json"};
    platform::ConfigRef<LevelData> levels{"config/LevelData.json"};
};

TEST_F(ConfigTablesTest, EveryGunOnceInWeaponTypeOrderWithTheFirstOwned) {
    const auto& guns = game->weaponData->_weaponDataConfigs;
    ASSERT_EQ(guns.size(), 7u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < guns.size(); ++i) {
        // The enumerator's value must equal the index, so a gap, a repeat or a swap fails: the
        // third entry (i = 2) must hold the type numbered 2.
        EXPECT_EQ(static_cast<std::size_t>(guns[i].weaponType), i);
        EXPECT_TRUE(names.insert(guns[i].weaponName).second) << guns[i].weaponName;
        EXPECT_GT(guns[i].weaponBulletClipCapacity, 0) << guns[i].weaponName;
        EXPECT_GT(guns[i].weaponFireRate, 0) << guns[i].weaponName;
        EXPECT_GE(guns[i].unlockZone, 0);
        // Unlock zones are zero-based indexes into the zone table, so five zones allow 0 to 4.
        EXPECT_LT(guns[i].unlockZone, static_cast<int>(levels->_zoneDataConfigs.size()));
        // The equality works both ways: the first gun must carry the flag and no later gun may.
        EXPECT_EQ(guns[i].isInitialUnlock, i == 0) << guns[i].weaponName;
    }
    EXPECT_EQ(guns[0].unlockPrice, 0);
}

TEST_F(ConfigTablesTest, GunPricesRiseWithTheUnlockPoint) {
    // This is a copy on purpose, because the sort below would otherwise reorder the loaded table.
    auto guns = game->weaponData->_weaponDataConfigs;
    std::sort(guns.begin(), guns.end(), [](const auto& a, const auto& b) {
        // Pairs compare the zone first and the level only on a tie, so (1, 5) sorts before (2, 0).
        return std::pair(a.unlockZone, a.unlockLevel) < std::pair(b.unlockZone, b.unlockLevel);
    });
    for (std::size_t i = 1; i < guns.size(); ++i)
        EXPECT_GT(guns[i].unlockPrice, guns[i - 1].unlockPrice) << guns[i].weaponName;
    std::set<int> zones;
    for (const auto& g : guns) zones.insert(g.unlockZone);
    // With each unlockZone held in range by the first test, equal counts mean that no zone is left
    // without a gun.
    EXPECT_EQ(zones.size(), levels->_zoneDataConfigs.size());  // something new in every zone
}

TEST_F(ConfigTablesTest, EveryExtraItemOnceInOrder) {
    const auto& items = game->extraWeaponData->_weaponDataConfigs;
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(items[i].extraWeaponType), i);
        EXPECT_FALSE(items[i].extraWeaponName.empty());
        EXPECT_GT(items[i].buyPrice, 0);
    }
    EXPECT_GT(game->extraWeaponData->GetConfig(ExtraWeaponType::Grenade)->blastRadius, 0);
    EXPECT_GT(game->extraWeaponData->GetConfig(ExtraWeaponType::HealthKit)->healthRestore, 0);
    EXPECT_GT(game->extraWeaponData->GetConfig(ExtraWeaponType::Armour)->armourhealth, 0);
}

TEST_F(ConfigTablesTest, FiveNamedZonesOfTwentyLevelsOnceLevelsExist) {
    const auto& zones = levels->_zoneDataConfigs;
    ASSERT_EQ(zones.size(), 5u);
    std::set<std::string> names;
    for (const auto& z : zones) {
        EXPECT_TRUE(names.insert(z.zoneName).second) << z.zoneName;
        EXPECT_FALSE(z.minimapTexture.empty());
        // A zone may still have no levels, but once it has one it must have the full 20.
        if (!z._levelDataConfigs.empty()) {
            EXPECT_EQ(z._levelDataConfigs.size(), 20u) << z.zoneName;
        }
    }
}

TEST_F(ConfigTablesTest, EveryLevelTemplateIsOfTheKindTheZoneTableGivesIt) {
    // The kind a level reports is read from its template before it is built.
    for (std::size_t z = 0; z < levels->_zoneDataConfigs.size(); ++z) {
        const auto& zone = levels->_zoneDataConfigs[z];
        for (std::size_t l = 0; l < zone._levelDataConfigs.size(); ++l) {
            const auto& level = zone._levelDataConfigs[l];
            // The next check dereferences the template, so an empty reference ends the test here.
            ASSERT_TRUE(level.prefebLevel) << zone.zoneName;
            EXPECT_EQ(platform::ReadEnumField(level.prefebLevel->prototype(), "gameplayType"),
                      static_cast<int>(zintra_test::AuthoredLevelKind(z, l)))
                << level.prefebLevel.path();
        }
    }
}

}  // namespace
