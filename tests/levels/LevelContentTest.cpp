// The shipped zones and levels: every level loads as the kind its zone gives it and can be played in
// its zone, with enemies of the zone's roster (simple enemies or creatures of the scene's table)
// standing on open ground inside the level's bounds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/BehaviourTypes.h"
#include "core/LevelData.h"
#include "levels/CoverObject.h"
#include "levels/LevelElimination.h"
#include "levels/LevelTypes.h"
#include "levels/ZoneDetails.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/runner/EngineSetup.h"
#include "support/LevelKinds.h"
#include "support/WorldTest.h"

using platform::Collider;
using platform::GameObject;
using platform::Vector3;

namespace {

// Also sets the length of the opening without creatures, which is half a zone, or 10 levels.
constexpr int kLevelsPerZone = 20;
// The heaviest creature level; its frame is what the gameplay benchmark measures.
constexpr std::size_t kMostCreatures = 40;
// The newest enemy a zone brings: zone 1 fights 0..2, each later zone adds the next one.
int HighestEnemyOfZone(int zone) {
    // Zones count from 0 here, so the first gives 2 and the fifth gives 4 + 2 = 6.
    return zone + 2;
}

// Loads the level table from the source assets, so these tests read the shipped content and fail
// when a zone or level is authored wrongly.
class LevelContentTest : public zintra_test::WorldTest {
protected:
    LevelContentTest() {
        // All types are registered before the table is loaded or a template is instantiated, since
        // both are built from data that refers to them.
        platform::RegisterEngineTypes();
        RegisterLevelTypes();
        RegisterBehaviourTypes();
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        data = platform::AssetDatabase::LoadConfig<LevelData>("config/LevelData.json");
    }

    // Whether p (on the ground plane) stands inside a solid prop of the zone as it is built.
    static std::string PropAt(GameObject& zone, const Vector3& p) {
        // Inactive colliders are left out, so zone parts that a level does not switch on do not
        // count as obstacles.
        for (Collider* c : zone.GetComponentsInChildren<Collider>(false)) {
            // The ground lies under every point and would match them all, and triggers do not
            // block anyone.
            if (c->isTrigger || dynamic_cast<platform::GroundCollider*>(c)) continue;
            // World bounds are an upright box along the axes, so a turned prop covers more than
            // its own shape and the check errs on the strict side. Height is ignored, and the
            // edges count as inside.
            const auto b = c->WorldBounds();
            if (p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z)
                return c->gameObject()->Path();
        }
        return "";
    }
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
        EXPECT_EQ(zone.minimapTexture, "zone" + std::to_string(z + 1) + "_map");
        EXPECT_GT(zone.miniMapTextureSize.x, 0);
        ASSERT_EQ(zone._levelDataConfigs.size(), static_cast<std::size_t>(kLevelsPerZone)) << zone.zoneName;
        for (std::size_t l = 0; l < zone._levelDataConfigs.size(); ++l) {
            const LevelDataConfig& level = zone._levelDataConfigs[l];
            EXPECT_TRUE(level.prefebLevel) << zone.zoneName << " " << l;
            // Zero is allowed because levels of other kinds have no build time. The playable test
            // below ties a positive value to defence levels.
            EXPECT_GE(level.defenceStructureBuildTime, 0);
            EXPECT_GE(level.playerTotalHealth, 100);
            if (l > 0) {
                // Equal rewards pass: the rule is that a reward never drops from one level to the
                // next.
                EXPECT_GE(level.levelCompleteReward, zone._levelDataConfigs[l - 1].levelCompleteReward) << l;
            }
        }
        // Carries the same rule over the border between zones, where the first level must pay at
        // least as much as the last one before it.
        if (z > 0) {
            EXPECT_GE(zone._levelDataConfigs.front().levelCompleteReward,
                      data->_zoneDataConfigs[z - 1]._levelDataConfigs.back().levelCompleteReward);
        }
    }
}

TEST_F(LevelContentTest, EveryLevelIsPlayableInItsZone) {
    for (std::size_t z = 0; z < data->_zoneDataConfigs.size(); ++z) {
        const ZoneDataConfig& zoneConfig = data->_zoneDataConfigs[z];
        for (std::size_t l = 0; l < zoneConfig._levelDataConfigs.size(); ++l) {
            const LevelDataConfig& config = zoneConfig._levelDataConfigs[l];
            const std::string where = zoneConfig.zoneName + " level " + std::to_string(l + 1);
            // A fresh zone for each level, because switching on zone parts changes it and would
            // carry over into the next level's checks.
            GameObject* zoneObject = platform::Instantiate(zoneConfig.prefebZone);
            ASSERT_TRUE(zoneObject) << where;
            auto* zone = zoneObject->GetComponent<ZoneDetails>();
            ASSERT_TRUE(zone) << where;
            EXPECT_GE(zone->zoneSubParts.size(), 3u);
            // The range is asserted before the call, so a bad index in the table stops the test
            // with its level named and is never used.
            for (int index : config.zoneSubPartIndex) {
                ASSERT_GE(index, 0) << where;
                ASSERT_LT(index, static_cast<int>(zone->zoneSubParts.size())) << where;
                // Done before the prop checks, since those see active colliders only and must
                // judge the zone as this level plays it.
                zone->ActiveZonePart(index);
            }
            EXPECT_FALSE(zone->coverObjects.empty()) << where;

            GameObject* levelObject = platform::Instantiate(config.prefebLevel);
            auto* level = levelObject->GetComponent<BaseLevel>();
            ASSERT_TRUE(level) << where;
            EXPECT_EQ(level->gameplayType, zintra_test::AuthoredLevelKind(z, l)) << where;
            // Only a defence level gets level data (its build time); the others get none.
            const bool defence = level->gameplayType == GameplayType::DefenceStructure;
            EXPECT_EQ(config.defenceStructureBuildTime > 0, defence) << where;
            ASSERT_TRUE(level->playerSpawnPlace) << where;
            ASSERT_TRUE(level->levelBoundVolume) << where;
            EXPECT_TRUE(level->levelBoundVolume->isTrigger) << where;
            EXPECT_TRUE(dynamic_cast<platform::BoxCollider*>(level->levelBoundVolume.get())) << where;
            // A level fights simple enemies or creatures, never neither and never both.
            const auto* creatures = levelObject->GetComponent<BaseBehaviourLevel>();
            // Both sides are true when a level has neither kind and false when it has both, so
            // unequal means exactly one kind.
            ASSERT_NE(level->_EnemyDetails.empty(), creatures == nullptr) << where;
            const auto bounds = level->levelBoundVolume->WorldBounds();
            const Vector3 player = level->playerSpawnPlace->position();
            EXPECT_TRUE(InsideXZ(bounds, player)) << where;
            EXPECT_EQ(PropAt(*zoneObject, player), "") << where << ": the player starts inside a prop";
            // Spawn points of both kinds are gathered here, so the same placement checks below
            // cover simple enemies and creatures.
            std::vector<platform::Transform*> points;
            for (const LevelEnemyDetail& enemy : level->_EnemyDetails) {
                EXPECT_GE(enemy._enemyIndex, 0) << where;
                EXPECT_LE(enemy._enemyIndex, HighestEnemyOfZone(static_cast<int>(z))) << where;
                ASSERT_TRUE(enemy._enemySpawnPoint) << where;
                points.push_back(enemy._enemySpawnPoint->transform());
            }
            if (creatures) {
                EXPECT_LE(creatures->data.allClassEnemies.size(), kMostCreatures) << where;
                EXPECT_TRUE(creatures->data.structures.empty()) << where;
                for (const AllClassBehaviourEnemyPosition& entry : creatures->data.allClassEnemies) {
                    EXPECT_NE(entry.type, BehaviourAllClassEnemyType::none) << where;
                    ASSERT_TRUE(entry.transform) << where;
                    points.push_back(entry.transform.get());
                }
            }
            for (platform::Transform* point : points) {
                const Vector3 p = point->position();
                const std::string name = point->gameObject()->name;
                EXPECT_TRUE(InsideXZ(bounds, p)) << where << " " << name;
                EXPECT_EQ(PropAt(*zoneObject, p), "") << where << " " << name;
                // Keeps enemies more than 12 units from where the player starts, so nobody begins
                // the level beside one.
                EXPECT_GT(glm::distance(p, player), 12.0f) << where << " " << name;
            }
            platform::Destroy(levelObject);
            platform::Destroy(zoneObject);
            // The frame lets the destroyed zone and level go before the next pair is built.
            // Otherwise a hundred of each would pile up.
            Frames(1);
        }
    }
}

TEST_F(LevelContentTest, EveryCoverHasFourToEightPointsAroundIt) {
    for (const ZoneDataConfig& zoneConfig : data->_zoneDataConfigs) {
        GameObject* zoneObject = platform::Instantiate(zoneConfig.prefebZone);
        // No zone part is switched on in this test, so inactive covers are asked for too. Without
        // that, those in switched off parts would go unchecked.
        for (CoverObject* cover : zoneObject->GetComponentsInChildren<CoverObject>(true)) {
            EXPECT_GE(cover->coverPoints.size(), 4u) << cover->gameObject()->Path();
            EXPECT_LE(cover->coverPoints.size(), 8u) << cover->gameObject()->Path();
            for (const auto& point : cover->coverPoints) ASSERT_TRUE(point) << cover->gameObject()->Path();
        }
        platform::Destroy(zoneObject);
        Frames(1);
    }
}

}  // namespace

namespace {

// Zone by zone, level by level: the creature variants each behaviour level spawns.
std::vector<std::pair<std::string, std::set<BehaviourAllClassEnemyType>>> CreaturesInPlayOrder(
    const LevelData& data) {
    std::vector<std::pair<std::string, std::set<BehaviourAllClassEnemyType>>> levels;
    for (const ZoneDataConfig& zone : data._zoneDataConfigs) {
        for (std::size_t l = 0; l < zone._levelDataConfigs.size(); ++l) {
            GameObject* object = platform::Instantiate(zone._levelDataConfigs[l].prefebLevel);
            // Holds plain enum values, so it stays valid after the level object is destroyed. A
            // type that a level spawns many times is kept once.
            std::set<BehaviourAllClassEnemyType> variants;
            if (const auto* creatures = object->GetComponent<BaseBehaviourLevel>())
                for (const AllClassBehaviourEnemyPosition& entry : creatures->data.allClassEnemies)
                    variants.insert(entry.type);
            // Levels without creatures are added with an empty set, so an index in the result is
            // still the level's place in the campaign.
            levels.emplace_back(zone.zoneName + " level " + std::to_string(l + 1), variants);
            platform::Destroy(object);
        }
    }
    return levels;
}

}  // namespace

// Every creature a level names has a template in the gameplay scene's table; the campaign meets its
// creatures one new variant at a time, so each introduction shows alone; creatures fill most levels
// but the first half of the first zone, which teaches with the simple enemies.
TEST_F(LevelContentTest, CreaturesHaveTemplatesAndJoinTheCampaignOneAtATime) {
    GameObject* table =
        platform::Instantiate(platform::TemplateRef("templates/behaviour/BehaviourLevelManager.json"));
    const auto* manager = table->GetComponent<BehaviourLevelManager>();
    ASSERT_TRUE(manager);
    // Grows across the whole loop and is never reset, so a creature met in one zone is not new in
    // a later one.
    std::set<BehaviourAllClassEnemyType> met;
    int creatureLevels = 0;
    const auto levels = CreaturesInPlayOrder(*data);
    ASSERT_EQ(levels.size(), 5u * kLevelsPerZone);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& [where, variants] = levels[i];
        // The first 10 of the 100 levels.
        if (i < kLevelsPerZone / 2) {
            EXPECT_TRUE(variants.empty()) << where;
        }
        if (!variants.empty()) ++creatureLevels;
        int fresh = 0;
        for (BehaviourAllClassEnemyType variant : variants) {
            EXPECT_TRUE(manager->GetAllClassBehaviourEnemyPrefab(variant))
                << where << " " << EnumName(variant);
            // insert reports true the first time a type is seen. A level with two known creatures
            // and one new one gives 1, and two new ones would give 2 and fail below.
            fresh += met.insert(variant).second ? 1 : 0;
        }
        EXPECT_LE(fresh, 1) << where;
    }
    // More than 50 of the 100 levels, so exactly half would not be enough.
    EXPECT_GT(creatureLevels, static_cast<int>(levels.size()) / 2);
    platform::Destroy(table);
}
