#pragma once
// One zone: scenery template, map picture, name and its levels in play order.
#include <string>
#include <vector>

#include "core/LevelDataConfig.h"
#include "platform/core/Math.h"

struct ZoneDataConfig {
    platform::TemplateRef prefebZone;
    std::string minimapTexture;
    platform::Vector2 miniMapTextureSize{0, 0};
    std::string zoneName;
    std::vector<LevelDataConfig> _levelDataConfigs;

    void Fields(platform::FieldVisitor& v) {
        v("prefebZone", prefebZone);
        v("minimapTexture", minimapTexture);
        v("miniMapTextureSize", miniMapTextureSize);
        v("zoneName", zoneName);
        v("_levelDataConfigs", _levelDataConfigs);
    }
};
