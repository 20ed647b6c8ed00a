#pragma once
// Builds the zone scenery and the level of the player record's current zone and level when the
// game starts.
#include "platform/core/Component.h"

struct LevelData;
struct LevelDataConfig;
struct ZoneDataConfig;

class LevelManager : public platform::Component {
    ZINTRA_COMPONENT(LevelManager)
public:
    static LevelManager* _instance;

    const LevelData* _levelData = nullptr;  // taken from the data manager when not set
    int currentZoneIndex = 0;
    int currentLevelIndex = 0;

    int CurrentZoneIndex() const { return currentZoneIndex; }
    int CurrentLevelIndex() const { return currentLevelIndex; }

    void EventManagerOnGameStart();
    void GenerateZone();
    void GenerateLevel();

    // The records being played, or null when the indices fall outside the configuration.
    const ZoneDataConfig* Zone() const;
    const LevelDataConfig* Level() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
