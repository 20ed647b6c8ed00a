// Every shipped level on its zone's real navigation mesh: each enemy's spawn point can be walked
// to from the player's spawn place, so no enemy waits where neither it nor the player can reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/BaseBehaviourLevel.h"
#include "levels/BaseLevel.h"
#include "levels/ZoneNavTestKit.h"
#include "platform/core/Transform.h"

namespace {

using platform::Vector3;

class LevelReachTest : public zintra_test::ZoneNavTest {
protected:
    // Within reach of the mesh (spawn points stand on open ground; a creature's agent snaps onto
    // the mesh near it) and joined to `from` by a complete path.
    bool Reachable(const Vector3& from, const Vector3& to) const {
        Vector3 snapped;
        if (!nav->SamplePosition(to, kNearMesh, snapped)) return false;
        std::vector<Vector3> corners;
        return nav->CalculatePath(from, snapped, corners) && !corners.empty() &&
               glm::distance(corners.back(), snapped) < kNearMesh;
    }
    static constexpr float kNearMesh = 1.5f;
};

TEST_F(LevelReachTest, EveryEnemySpawnPointIsReachableFromThePlayersSpawnPlace) {
    int checked = 0;
    for (std::size_t z = 0; z < data->_zoneDataConfigs.size(); ++z) {
        const ZoneDataConfig& zoneConfig = data->_zoneDataConfigs[z];
        for (std::size_t l = 0; l < zoneConfig._levelDataConfigs.size(); ++l) {
            const LevelDataConfig& config = zoneConfig._levelDataConfigs[l];
            const std::string where = "zone " + std::to_string(z + 1) + " level " + std::to_string(l + 1);
            platform::GameObject* zoneObject = BakeZoneOf(z, l);
            ASSERT_TRUE(zoneObject) << where;
            platform::GameObject* levelObject = platform::Instantiate(config.prefebLevel);
            const auto* level = levelObject->GetComponent<BaseLevel>();
            ASSERT_TRUE(level && level->playerSpawnPlace) << where;
            const Vector3 spawn = level->playerSpawnPlace->position();
            for (const LevelEnemyDetail& detail : level->_EnemyDetails) {
                if (!detail._enemySpawnPoint) continue;
                ++checked;
                EXPECT_TRUE(Reachable(spawn, detail._enemySpawnPoint->transform()->position()))
                    << where << " " << detail._enemySpawnPoint->name;
            }
            if (const auto* creatures = levelObject->GetComponent<BaseBehaviourLevel>()) {
                for (const AllClassBehaviourEnemyPosition& entry : creatures->data.allClassEnemies) {
                    if (!entry.transform) continue;
                    ++checked;
                    EXPECT_TRUE(Reachable(spawn, entry.transform->position()))
                        << where << " " << entry.transform->gameObject()->name;
                }
            }
            platform::Destroy(levelObject);
            platform::Destroy(zoneObject);
            Frames(1);
        }
    }
    EXPECT_GT(checked, 1000) << "spawn points checked";
}

}  // namespace
