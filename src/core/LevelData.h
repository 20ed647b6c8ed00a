#pragma once
// The zones in play order; the player record's zone indexes this list. The number of levels of a
// zone is the length of its level list, read from here wherever it is needed.
#include <vector>

#include "core/ZoneDataConfig.h"

struct LevelData {
    std::vector<ZoneDataConfig> _zoneDataConfigs;

    void Fields(platform::FieldVisitor& v) { v("_zoneDataConfigs", _zoneDataConfigs); }

    // The levels of a zone; 0 for an index outside the list.
    int LevelCount(int zoneIndex) const;
    // The levels of every zone before this one: how many are won on reaching its first level.
    int LevelsBefore(int zoneIndex) const;
    // The largest level count of any zone.
    int MostLevels() const;
};
