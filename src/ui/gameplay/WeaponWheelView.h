#pragma once
// The radial weapon chooser opened by the change-gun button; game time stands still while it shows.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/gameplay/TimeFreeze.h"
#include "ui/views/BaseView.h"

class WeaponWheelItemView;
class WeaponWheelSelector;

class WeaponWheelView : public BaseView {
    ZINTRA_COMPONENT(WeaponWheelView)
public:
    std::vector<platform::Ref<WeaponWheelItemView>> items;  // in weapon order
    platform::Ref<WeaponWheelSelector> weaponWheelSelector;
    std::vector<platform::Ref<platform::Text>> listWeaponBulletsCount;

    void Show() override;
    void Hide() override;
    void OnDisable() override;
    // Closes the wheel without a choice (the close button).
    void OnCloseButtonClick();

    void Fields(platform::FieldVisitor& v) override;

private:
    TimeFreeze freeze_;
};
