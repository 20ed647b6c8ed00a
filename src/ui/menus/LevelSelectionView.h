#pragma once
// Every zone with its levels as buttons (cleared, current, locked); the current level's button is
// where a level is started.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/menus/BaseView.h"

class ZoneItem;

class LevelSelectionView : public BaseView {
    ZINTRA_COMPONENT(LevelSelectionView)
public:
    std::vector<platform::Ref<ZoneItem>> listZoneItems;
    std::vector<std::string> zoneSprites;

    void Show() override;
    void Hide() override;

    void Fields(platform::FieldVisitor& v) override;
};
