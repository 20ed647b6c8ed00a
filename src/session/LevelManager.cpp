/*
 * On the game-start event the record's zone and level indices are copied, then the zone is built,
 * then the level. The zone comes first so that its navigation mesh is baked before LevelStart
 * runs. Both steps look their records up through Zone and Level, which answer null for indices out
 * of range, and a step that cannot go on logs the reason and returns without throwing. The results
 * are handed to GameplayGameManager, which keeps them for the rest of the session.
 */
#include "session/LevelManager.h"

#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "levels/BaseLevel.h"
#include "levels/ZoneDetails.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshSystem.h"
#include "player/CameraManager.h"
#include "session/GameplayGameManager.h"

using platform::Log;

LevelManager* LevelManager::_instance = nullptr;

namespace {
// Used for DefenceStructure levels only; other types leave the camera distance alone.
constexpr float kDefenceFramingDistance = 45;
const platform::Quaternion kNoRotation(1, 0, 0, 0);
}  // namespace

void LevelManager::Awake() {
    platform::ClaimInstance(_instance, this);
}

void LevelManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

void LevelManager::OnEnable() {
    // Bound only while enabled; OnDisable must name the same object and method to undo it.
    EventManager::onGameStart.Add(this, &LevelManager::EventManagerOnGameStart);
}

void LevelManager::OnDisable() {
    EventManager::onGameStart.Remove(this, &LevelManager::EventManagerOnGameStart);
}

void LevelManager::EventManagerOnGameStart() {
    const DataManager* data = DataManager::_instance;
    // A configuration set beforehand is kept. The indices below are copies, so when a win advances
    // the record, Zone and Level still answer for the level being played.
    if (!_levelData) _levelData = data->levelData.get();
    currentLevelIndex = data->playerData.level;
    currentZoneIndex = data->playerData.zone;
    GenerateZone();
    GenerateLevel();
}

// With 3 zones the indices 0 to 2 are valid and 3 gives null. The pointer leads into the
// configuration's own vector: callers do not own it, and it lasts only as long as that vector is
// unchanged.
const ZoneDataConfig* LevelManager::Zone() const {
    if (!_levelData || currentZoneIndex < 0 ||
        currentZoneIndex >= static_cast<int>(_levelData->_zoneDataConfigs.size()))
        return nullptr;
    return &_levelData->_zoneDataConfigs[currentZoneIndex];
}

const LevelDataConfig* LevelManager::Level() const {
    const ZoneDataConfig* zone = Zone();
    if (!zone || currentLevelIndex < 0 ||
        currentLevelIndex >= static_cast<int>(zone->_levelDataConfigs.size()))
        return nullptr;
    return &zone->_levelDataConfigs[currentLevelIndex];
}

void LevelManager::GenerateZone() {
    const ZoneDataConfig* zone = Zone();
    const LevelDataConfig* level = Level();
    // The level record is needed here too, because it lists which parts of the zone to switch on.
    // Messages count from 1, so index 0 is logged as 1.
    if (!zone || !zone->prefebZone || !level) {
        Log::Error("LevelManager : zone ", currentZoneIndex + 1, " level ", currentLevelIndex + 1,
                   " has no scenery");
        return;
    }
    platform::GameObject* built =
        platform::Instantiate(zone->prefebZone, platform::Vector3(0, 0, 0), kNoRotation);
    auto* details = built->GetComponent<ZoneDetails>();
    if (!details) {
        Log::Error("LevelManager : the zone template has no ZoneDetails");
        return;
    }
    // Appended piece by piece: g++ 12 takes `"text" + std::string` here for an overflowing copy.
    std::string key = "zone";
    // Zone index 1 with parts 0 and 3 gives "zone2-0-3". The order of the list is part of the key,
    // so 3 and 0 would make a different one. All parts are switched on in this loop, before the
    // bake reads the scenery.
    key += std::to_string(currentZoneIndex + 1);
    for (int index : level->zoneSubPartIndex) {
        details->ActiveZonePart(index);
        key += '-';
        key += std::to_string(index);
    }
    // The walkable surface of this zone with these parts on; the same layout reuses its mesh.
    if (auto* nav = gameObject()->world()->GetSystem<platform::NavMeshSystem>()) {
        if (!nav->Bake(*built, key)) Log::Error("LevelManager : no navigation mesh for ", key);
    }
    // Reached even when the bake failed: the zone still becomes the current one and can be
    // captured for the minimap.
    if (auto* session = GameplayGameManager::_instance) session->SetCurrectZone(details);
}

void LevelManager::GenerateLevel() {
    const LevelDataConfig* record = Level();
    if (!record || !record->prefebLevel) {
        Log::Error("LevelManager : zone ", currentZoneIndex + 1, " level ", currentLevelIndex + 1,
                   " has no level");
        return;
    }
    platform::GameObject* built =
        platform::Instantiate(record->prefebLevel, platform::Vector3(0, 0, 0), kNoRotation);
    auto* level = built->GetComponent<BaseLevel>();
    if (!level) {
        Log::Error("LevelManager : the level template has no level component");
        return;
    }
    GameplayGameManager* session = GameplayGameManager::_instance;
    // The session learns of the level, and the level gets its data and reward, before LevelStart,
    // so code that runs during the start finds them in place.
    if (session) session->SetCurrectLevel(level);
    // Only records with a positive build time are passed on whole; other levels receive just the
    // reward.
    if (record->defenceStructureBuildTime > 0) level->SetLevelData(*record);
    if (session) session->gameplayType = level->gameplayType;
    level->levelCompleteReward = record->levelCompleteReward;
    level->LevelStart();
    if (auto* camera = CameraManager::_instance) {
        camera->SetCameraBoundVolume(level->levelBoundVolume.get());
        if (level->gameplayType == GameplayType::DefenceStructure)
            camera->SetCameraDistance(kDefenceFramingDistance);
    }
}
