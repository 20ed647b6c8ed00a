#pragma once
// The strip with the coin total and the energy slots, shown in every scene; it counts coin
// changes and plays the energy-loss animation of a level start.
#include "platform/core/Ref.h"
#include "ui/menus/BaseView.h"

namespace platform {
class Transform;
}

class TopbarView : public BaseView {
    ZINTRA_COMPONENT(TopbarView)
public:
    void Show() override;
    void ShowView();
    void StartCoinAnimation();
    void PlayCoinFakeAnimation(float waitTime);
    void StartEnergyAnimation(platform::Transform* t, int count);
    void StartLossEnergyAnimation();
    void OnShopButtonClcik();

    void Fields(platform::FieldVisitor& v) override;
};
