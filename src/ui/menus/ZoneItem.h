#pragma once
// One zone block of the level selection: the zone's picture and name over its level buttons. The
// buttons are made from one template, one per level the zone's configuration lists, in a grid.
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LevelItem;

class ZoneItem : public platform::Component {
    ZINTRA_COMPONENT(ZoneItem)
public:
    platform::Ref<platform::Image> imageZone;
    platform::Ref<platform::Text> textZoneName;
    platform::Ref<platform::Text> textProgress;  // "6/20 levels won", as on the zone overview's card
    std::vector<platform::Ref<LevelItem>> listLevelItem;
    std::vector<std::string> spritesLevel;          // may be empty
    std::vector<std::string> spritesWeaponsUnlock;  // "" where a level unlocks nothing
    int zoneIndex = 0;
    // The level button template, the grid it fills (row by row from the top left), and the
    // distance from one button to the next across and down.
    platform::TemplateRef levelItemPrefeb;
    platform::Ref<platform::RectTransform> levelParent;
    int levelColumns = 5;
    platform::Vector2 levelItemStep{182, 96};

    void Fields(platform::FieldVisitor& v) override;
    // Fills the block; the first time, also makes its level buttons ("LevelItem_2_5": zone 2, level 5).
    void SetDetails(int index, const std::string& s);

    // "Zone 2 : Frostveil Pass"; the name is left out when the zone is not configured.
    static std::string ZoneTitle(int index);
    // The configured name of a zone, or "" when there is no such zone.
    static std::string ZoneName(int index);

private:
    void MakeLevelItems(int index);
};
