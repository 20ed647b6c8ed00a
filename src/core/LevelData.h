#pragma once
// The zones in play order; the player record's zone indexes this list.
#include <vector>

#include "core/ZoneDataConfig.h"

struct LevelData {
    std::vector<ZoneDataConfig> _zoneDataConfigs;

    void Fields(platform::FieldVisitor& v) { v("_zoneDataConfigs", _zoneDataConfigs); }
};
