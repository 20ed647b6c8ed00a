// Every shipped rescue level on its zone's real navigation mesh: the player can walk to each
// hostage and lead it to the safe place, which stands across the zone with creatures around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/BaseBehaviourLevel.h"
#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "levels/ZoneNavTestKit.h"
#include "platform/core/Transform.h"
#include "support/LevelKinds.h"

namespace {

using platform::Vector3;

// Goes through the zone table, bakes the mesh for each rescue level and tests the walks a player
// must make: spawn to hostage, hostage to safe place, and guard to safe place. The mesh must be
// baked before any path is asked for, and zone and level are destroyed before the next pair is
// built. Failed expectations let the remaining levels be checked, while a failed assertion ends
// the whole test because later lines use what it guards.
class RescueLevelNavTest : public zintra_test::ZoneNavTest {
protected:
    // Both ends stand on the mesh (a path snaps its ends, so a point inside a prop would pass
    // otherwise) and the path between them reaches the end.
    bool Connected(const Vector3& from, const Vector3& to) const {
        Vector3 snapped;
        // Only the yes or no matters: both ends must lie within 0.5 units of the mesh. The snapped
        // point is discarded and the path is asked for between the original points.
        if (!nav->SamplePosition(from, kOnMesh, snapped) || !nav->SamplePosition(to, kOnMesh, snapped))
            return false;
        std::vector<Vector3> corners;
        return nav->CalculatePath(from, to, corners);
    }
    static constexpr float kOnMesh = 0.5f;
};

TEST_F(RescueLevelNavTest, SpawnHostagesAndSafePlaceAreConnectedAndTheSafePlaceIsGuarded) {
    int rescueLevels = 0;
    for (std::size_t z = 0; z < data->_zoneDataConfigs.size(); ++z) {
        const ZoneDataConfig& zoneConfig = data->_zoneDataConfigs[z];
        for (std::size_t l = 0; l < zoneConfig._levelDataConfigs.size(); ++l) {
            // The kind is known before anything is instantiated, so a level listed as a rescue
            // without a LevelRescue component fails below instead of being skipped.
            if (zintra_test::AuthoredLevelKind(z, l) != GameplayType::Rescue) continue;
            ++rescueLevels;
            const LevelDataConfig& config = zoneConfig._levelDataConfigs[l];
            const std::string where = zoneConfig.zoneName + " level " + std::to_string(l + 1);
            platform::GameObject* zoneObject = BakeZoneOf(z, l);
            ASSERT_TRUE(zoneObject) << where;

            platform::GameObject* levelObject = platform::Instantiate(config.prefebLevel);
            auto* level = levelObject->GetComponent<LevelRescue>();
            ASSERT_TRUE(level) << where;
            EXPECT_EQ(level->gameplayType, GameplayType::Rescue) << where;
            // The same radius selects the guards further down, so a changed value would also
            // change which creatures are counted.
            EXPECT_EQ(level->enemyNearbyRescuePointRadius, 20) << where;
            ASSERT_TRUE(level->endPoint) << where;
            const auto* creatures = levelObject->GetComponent<BaseBehaviourLevel>();
            ASSERT_TRUE(creatures) << where << ": a rescue level needs creatures";
            EXPECT_GE(level->_rescueObject.size(), 2u) << where;
            EXPECT_LE(level->_rescueObject.size(), 4u) << where;

            const Vector3 spawn = level->playerSpawnPlace->position();
            const Vector3 safe = level->endPoint->position();
            EXPECT_GT(glm::distance(spawn, safe), 40.0f) << where << ": the safe place is across the zone";
            EXPECT_TRUE(Connected(spawn, safe)) << where << ": safe place";
            for (const auto& hostage : level->_rescueObject) {
                ASSERT_TRUE(hostage) << where;
                const Vector3 at = hostage->transform()->position();
                // No hostage may stand within 20 units of the spawn place, so each one has to be
                // walked to.
                EXPECT_GE(glm::distance(at, spawn), 20.0f) << where << " " << hostage->name();
                EXPECT_TRUE(Connected(spawn, at)) << where << " " << hostage->name();
                EXPECT_TRUE(Connected(at, safe)) << where << " " << hostage->name();
            }
            int guards = 0;
            for (const AllClassBehaviourEnemyPosition& entry : creatures->data.allClassEnemies) {
                const Vector3 at = entry.transform->position();
                // Strictly less, as in the rule for winning: a creature that spawns exactly 20
                // units away is not a guard.
                if (glm::distance(at, safe) < static_cast<float>(level->enemyNearbyRescuePointRadius)) {
                    ++guards;
                    // A living guard near the safe place holds up the win, so one cut off from it
                    // could leave the level impossible to finish.
                    EXPECT_TRUE(Connected(at, safe)) << where << " " << entry.transform->gameObject()->name;
                }
            }
            EXPECT_GE(guards, 2) << where;
            platform::Destroy(levelObject);
            platform::Destroy(zoneObject);
            // Gives the destroyed zone and level a frame to go before the next zone is baked.
            Frames(1);
        }
    }
    // Without this, a table with no rescue levels would pass with nothing checked.
    EXPECT_GT(rescueLevels, 0) << "no rescue level in the zone table";
}

}  // namespace
