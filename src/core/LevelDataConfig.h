#pragma once
// One level of a zone: its template, reward, active scenery and the player's health.
#include <vector>

#include "platform/assets/TemplateRef.h"

struct LevelDataConfig {
    platform::TemplateRef prefebLevel;
    float defenceStructureBuildTime = 10;
    int levelCompleteReward = 0;
    std::vector<int> zoneSubPartIndex;
    float playerTotalHealth = 100;
    float enemySpeedReduction = 0;  // carried only; the level template's own value is applied

    void Fields(platform::FieldVisitor& v) {
        v("prefebLevel", prefebLevel);
        v("defenceStructureBuildTime", defenceStructureBuildTime);
        v("levelCompleteReward", levelCompleteReward);
        v("zoneSubPartIndex", zoneSubPartIndex);
        v("playerTotalHealth", playerTotalHealth);
        v("enemySpeedReduction", enemySpeedReduction);
    }
};
