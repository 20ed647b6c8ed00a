/*
 * Counts levels from the lengths of the zones' level lists.
 */
#include "core/LevelData.h"

#include <algorithm>

int LevelData::LevelCount(int zoneIndex) const {
    if (zoneIndex < 0 || zoneIndex >= static_cast<int>(_zoneDataConfigs.size())) return 0;
    return static_cast<int>(_zoneDataConfigs[zoneIndex]._levelDataConfigs.size());
}

int LevelData::LevelsBefore(int zoneIndex) const {
    int levels = 0;
    // With zones of 5, 7 and 6 levels, index 2 gives 5 + 7 = 12. Indexes past the end add 0, and a
    // negative index gives 0.
    for (int z = 0; z < zoneIndex; ++z) levels += LevelCount(z);
    return levels;
}

int LevelData::MostLevels() const {
    int most = 0;
    for (int z = 0; z < static_cast<int>(_zoneDataConfigs.size()); ++z) most = std::max(most, LevelCount(z));
    return most;
}
