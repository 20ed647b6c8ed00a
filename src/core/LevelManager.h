#pragma once
// Builds the zone scenery and the level of the player record's current zone and level when the
// game starts.
#include "platform/core/Component.h"

struct LevelData;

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
    void EventManagerOnGameOver();
    void GenerateZone();
    void GenerateLevel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
