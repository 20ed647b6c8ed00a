#pragma once
// Every zone with its levels as buttons (cleared, current, locked); the current level's button is
// where a level is started.
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class LevelItem;
class ZoneItem;

class LevelSelectionView : public BaseView {
    ZINTRA_COMPONENT(LevelSelectionView)
public:
    std::vector<platform::Ref<ZoneItem>> listZoneItems;
    std::vector<std::string> zoneSprites;
    // Tutorials started when the view shows.
    std::vector<platform::Ref<platform::GameObject>> tutorials;
    // The list of zone blocks, scrolled to the player's zone when shown.
    platform::Ref<platform::ScrollRect> scrollRect;

    void Show() override;
    void Hide() override;
    void OnBackButtonClick();
    void OnDisable() override;

    // The button of the level to play next, or null when every level is done.
    LevelItem* CurrentLevelItem() const;

    void Fields(platform::FieldVisitor& v) override;

private:
    void FillZoneBlocks();
    void ScrollToCurrentZone();
};
