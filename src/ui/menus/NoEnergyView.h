#pragma once
// Offered when a level is started with no energy left: an ad for two points, the rest area, or
// close.
#include "ui/views/BaseView.h"

class NoEnergyView : public BaseView {
    ZINTRA_COMPONENT(NoEnergyView)
public:
    void Show() override;
    void Hide() override;
    void OnAd();
    void OnRestArea();
    void OnClose();

    void Fields(platform::FieldVisitor& v) override;
};
