#pragma once
// The in-level HUD: joysticks, health and armour bars, ammunition, grenades, buttons and messages.
#include "platform/core/Ref.h"
#include "ui/menus/BaseView.h"

namespace platform {
class Joystick;
}

class GameplayView : public BaseView {
    ZINTRA_COMPONENT(GameplayView)
public:
    platform::Ref<platform::Joystick> playerMovementJoyStick;
    platform::Ref<platform::Joystick> aimJoyStick;

    // Shows the icon of the weapon at that index of the weapon list.
    void ChangeCurrentGunSprite(int index);

    void Fields(platform::FieldVisitor& v) override;
};
