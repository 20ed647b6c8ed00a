#pragma once
// The two on-screen joysticks of the gameplay HUD, found on first use.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "player/BaseInput.h"

class MobileInput : public BaseInput {
    ZINTRA_COMPONENT(MobileInput)
public:
    platform::Vector2 GetMovementDirection() override;
    platform::Vector2 GetAimDirection() override;
    void TutorialInputs() {}

private:
    bool FindJoysticks();

    platform::Ref<platform::Joystick> playerMovementJoyStick;
    platform::Ref<platform::Joystick> aimJoyStick;
    platform::Vector2 moveDirection{0, 0};
    platform::Vector2 aimDirection{0, 0};
};
