// The shipped zones and levels: every level loads as an elimination level that can be played in
// its zone, with enemies of the zone's roster standing on open ground inside the level's bounds.
#include <gtest/gtest.h>

#include <string>

#include "core/LevelData.h"
#include "levels/CoverObject.h"
#include "levels/LevelElimination.h"
#include "levels/LevelTypes.h"
#include "levels/ZoneDetails.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/runner/EngineSetup.h"
#include "support/WorldTest.h"

using platform::Collider;
using platform::GameObject;
using platform::Vector3;

namespace {

constexpr int kLevelsPerZone = 20;
// The newest enemy a zone brings: zone 1 fights 0..2, each later zone adds the next one.
int HighestEnemyOfZone(int zone) {
    // The argument is zero-based, unlike the numbering in the comment above: zone 0 gives 2, and
    // the fifth zone, 4, gives 6.
    return zone + 2;
}

// Loads the level configuration afresh for each test and offers the ground-plane checks that the
// placement test uses.
class LevelContentTest : public zintra_test::WorldTest {
protected:
    LevelContentTest() {
        platform::RegisterEngineTypes();
        RegisterLevelTypes();
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        // Comes after the asset root is set and the types are registered, since the path is
        // relative to that root.
        data = platform::AssetDatabase::LoadConfig<LevelData>("config/LevelData.json");
    }

    // Whether p (on the ground plane) stands inside a solid prop of the zone as it is built.
    static std::string PropAt(GameObject& zone, const Vector3& p) {
        for (Collider* c : zone.GetComponentsInChildren<Collider>(false)) {
            // Triggers do not block movement, and the ground's bounds would contain nearly every
            // point and be reported as a prop.
            if (c->isTrigger || dynamic_cast<platform::GroundCollider*>(c)) continue;
            const auto b = c->WorldBounds();
            // Height is ignored and edges count as inside. The test uses the collider's world
            // bounds, so a prop turned at an angle blocks its whole enclosing rectangle, which
            // makes the check stricter than the real shape.
            if (p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z)
                return c->gameObject()->Path();
        }
        return "";
    }
    // A point exactly on the edge is inside, and height plays no part.
    static bool InsideXZ(const platform::Bounds& b, const Vector3& p) {
        return p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z;
    }

    std::shared_ptr<const LevelData> data;
};

TEST_F(LevelContentTest, FiveZonesOfTwentyLevelsWithRisingRewards) {
    ASSERT_EQ(data->_zoneDataConfigs.size(), 5u);
    for (std::size_t z = 0; z < data->_zoneDataConfigs.size(); ++z) {
        const ZoneDataConfig& zone = data->_zoneDataConfigs[z];
        ASSERT_TRUE(zone.prefebZone) << zone.zoneName;
        // Texture names count zones from 1, so index 0 expects zone1_map.
        EXPECT_EQ(zone.minimapTexture, "zone" + std::to_string(z + 1) + "_map");
        EXPECT_GT(zone.miniMapTextureSize.x, 0);
        // Fatal, so the first and last levels read further down are known to exist.
        ASSERT_EQ(zone._levelDataConfigs.size(), static_cast<std::size_t>(kLevelsPerZone)) << zone.zoneName;
        for (std::size_t l = 0; l < zone._levelDataConfigs.size(); ++l) {
            const LevelDataConfig& level = zone._levelDataConfigs[l];
            EXPECT_TRUE(level.prefebLevel) << zone.zoneName << " " << l;
            EXPECT_EQ(level.defenceStructureBuildTime, 0) << "elimination levels get no level data";
            EXPECT_GE(level.playerTotalHealth, 100);
            // Rewards may repeat but not fall. The first level has no predecessor in its zone and
            // is compared with the previous zone's last level below.
            if (l > 0) {
                EXPECT_GE(level.levelCompleteReward, zone._levelDataConfigs[l - 1].levelCompleteReward) << l;
            }
        }
        if (z > 0) {
            EXPECT_GE(zone._levelDataConfigs.front().levelCompleteReward,
                      data->_zoneDataConfigs[z - 1]._levelDataConfigs.back().levelCompleteReward);
        }
    }
}

// Builds each level together with its zone, switches on the zone parts the level asks for, and
// checks the positions as they stand in the world. The label in where names the zone and level in
// a failure.
TEST_F(LevelContentTest, EveryLevelIsPlayableInItsZone) {
    for (std::size_t z = 0; z < data->_zoneDataConfigs.size(); ++z) {
        const ZoneDataConfig& zoneConfig = data->_zoneDataConfigs[z];
        for (std::size_t l = 0; l < zoneConfig._levelDataConfigs.size(); ++l) {
            const LevelDataConfig& config = zoneConfig._levelDataConfigs[l];
            const std::string where = zoneConfig.zoneName + " level " + std::to_string(l + 1);
            // A new zone is built for each level, because ActiveZonePart changes it and parts
            // opened for one level must not carry over to the next.
            GameObject* zoneObject = platform::Instantiate(zoneConfig.prefebZone);
            ASSERT_TRUE(zoneObject) << where;
            auto* zone = zoneObject->GetComponent<ZoneDetails>();
            ASSERT_TRUE(zone) << where;
            EXPECT_GE(zone->zoneSubParts.size(), 3u);
            for (int index : config.zoneSubPartIndex) {
                // The index is checked before use, and a bad one ends the test instead of reaching
                // ActiveZonePart.
                ASSERT_GE(index, 0) << where;
                ASSERT_LT(index, static_cast<int>(zone->zoneSubParts.size())) << where;
                zone->ActiveZonePart(index);
            }
            EXPECT_FALSE(zone->coverObjects.empty()) << where;

            GameObject* levelObject = platform::Instantiate(config.prefebLevel);
            auto* level = levelObject->GetComponent<LevelElimination>();
            ASSERT_TRUE(level) << where;
            EXPECT_EQ(level->gameplayType, GameplayType::Elimination) << where;
            ASSERT_TRUE(level->playerSpawnPlace) << where;
            ASSERT_TRUE(level->levelBoundVolume) << where;
            EXPECT_TRUE(level->levelBoundVolume->isTrigger) << where;
            EXPECT_TRUE(dynamic_cast<platform::BoxCollider*>(level->levelBoundVolume.get())) << where;
            ASSERT_FALSE(level->_EnemyDetails.empty()) << where;
            // Taken from the instantiated level, so the volume's own placement and size are
            // included.
            const auto bounds = level->levelBoundVolume->WorldBounds();
            const Vector3 player = level->playerSpawnPlace->position();
            EXPECT_TRUE(InsideXZ(bounds, player)) << where;
            // PropAt returns the path of the blocking prop, so a failure shows which one is in the
            // way.
            EXPECT_EQ(PropAt(*zoneObject, player), "") << where << ": the player starts inside a prop";
            for (const LevelEnemyDetail& enemy : level->_EnemyDetails) {
                EXPECT_GE(enemy._enemyIndex, 0) << where;
                // Enemies of earlier zones remain allowed: the second zone, index 1, accepts 0 to
                // 3.
                EXPECT_LE(enemy._enemyIndex, HighestEnemyOfZone(static_cast<int>(z))) << where;
                ASSERT_TRUE(enemy._enemySpawnPoint) << where;
                const Vector3 p = enemy._enemySpawnPoint->transform()->position();
                EXPECT_TRUE(InsideXZ(bounds, p)) << where << " " << enemy._enemySpawnPoint->name;
                EXPECT_EQ(PropAt(*zoneObject, p), "") << where << " " << enemy._enemySpawnPoint->name;
                // Keeps enemies from starting on top of the player. The limit is strict: a spawn
                // 12 units away fails, and one 12.5 away passes.
                EXPECT_GT(glm::distance(p, player), 12.0f) << where << " " << enemy._enemySpawnPoint->name;
            }
            platform::Destroy(levelObject);
            platform::Destroy(zoneObject);
            // The frame lets the destruction finish before the next level is built, so that zones
            // do not pile up in the world.
            Frames(1);
        }
    }
}

// Checks the covers on the zone templates themselves, with no level loaded and no zone part
// switched on.
TEST_F(LevelContentTest, EveryCoverHasFourToEightPointsAroundIt) {
    for (const ZoneDataConfig& zoneConfig : data->_zoneDataConfigs) {
        GameObject* zoneObject = platform::Instantiate(zoneConfig.prefebZone);
        for (CoverObject* cover : zoneObject->GetComponentsInChildren<CoverObject>(true)) {
            EXPECT_GE(cover->coverPoints.size(), 4u) << cover->gameObject()->Path();
            EXPECT_LE(cover->coverPoints.size(), 8u) << cover->gameObject()->Path();
            // The count alone would accept empty references, so each entry must also point to an
            // object.
            for (const auto& point : cover->coverPoints) ASSERT_TRUE(point) << cover->gameObject()->Path();
        }
        platform::Destroy(zoneObject);
        Frames(1);
    }
}

}  // namespace
