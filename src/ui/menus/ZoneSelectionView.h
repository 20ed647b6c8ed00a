#pragma once
// The overview of all zones, each row with a live looping view of the zone and a lock over the
// zones not reached yet.
#include "platform/core/Ref.h"
#include "ui/menus/BaseView.h"

class ZoneSelectionView : public BaseView {
    ZINTRA_COMPONENT(ZoneSelectionView)
public:
    void Show() override;
    void OnBackButtonClick();

    void Fields(platform::FieldVisitor& v) override;
};
