#pragma once
// A world with the shipped level table and a navigation system, for tests that check levels on
// their zone's real navigation mesh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "core/LevelData.h"
#include "levels/ZoneDetails.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/runner/EngineSetup.h"
#include "support/WorldTest.h"

namespace zintra_test {

class ZoneNavTest : public WorldTest {
protected:
    ZoneNavTest() {
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        data = platform::AssetDatabase::LoadConfig<LevelData>("config/LevelData.json");
        nav = world->AddSystem<platform::NavMeshSystem>(platform::NavMeshSettings{}, &cache);
    }

    // Builds zone `z` with the sub-parts level `l` switches on and bakes its mesh; null when the
    // bake fails. The caller destroys the zone.
    platform::GameObject* BakeZoneOf(std::size_t z, std::size_t l) {
        const ZoneDataConfig& zoneConfig = data->_zoneDataConfigs[z];
        platform::GameObject* zoneObject = platform::Instantiate(zoneConfig.prefebZone);
        auto* zone = zoneObject->GetComponent<ZoneDetails>();
        std::string key = "zone" + std::to_string(z + 1);
        for (int index : zoneConfig._levelDataConfigs[l].zoneSubPartIndex) {
            zone->ActiveZonePart(index);
            key += '-';
            key += std::to_string(index);
        }
        return nav->Bake(*zoneObject, key) ? zoneObject : nullptr;
    }

    std::shared_ptr<const LevelData> data;
    platform::NavMeshCache cache;
    platform::NavMeshSystem* nav = nullptr;
};

}  // namespace zintra_test
