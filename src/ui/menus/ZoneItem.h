#pragma once
// One zone block of the level selection: the zone's picture and name over its level buttons.
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelItem;

class ZoneItem : public platform::Component {
    ZINTRA_COMPONENT(ZoneItem)
public:
    platform::Ref<platform::Image> imageZone;
    platform::Ref<platform::Text> textZoneName;
    std::vector<platform::Ref<LevelItem>> listLevelItem;
    std::vector<std::string> spritesLevel;          // may be empty
    std::vector<std::string> spritesWeaponsUnlock;  // "" where a level unlocks nothing
    int zoneIndex = 0;

    void Fields(platform::FieldVisitor& v) override;
    void SetDetails(int index, const std::string& s);

    // "Zone 2 : Frostveil Pass"; the name is left out when the zone is not configured.
    static std::string ZoneTitle(int index);
    // The configured name of a zone, or "" when there is no such zone.
    static std::string ZoneName(int index);
};
