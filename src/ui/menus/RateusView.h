#pragma once
// The rating prompt. Each showing moves the next offer 4 levels on; rating freezes it at -1.
#include "ui/views/BaseView.h"

class RateusView : public BaseView {
    ZINTRA_COMPONENT(RateusView)
public:
    static constexpr const char* kLevelShowKey = "RateusLevelShow";
    static constexpr int kFirstLevelShow = 4;
    static constexpr int kLevelStep = 4;
    static constexpr int kRated = -1;

    void Show() override;
    void Hide() override;
    void OnRateNowButtonClick();
    void OnLaterButtonClick();

    void Fields(platform::FieldVisitor& v) override;
};
