#pragma once
// The two on-screen joysticks of the gameplay HUD, found on first use.
#include "player/BaseInput.h"

class MobileInput : public BaseInput {
    ZINTRA_COMPONENT(MobileInput)
public:
    platform::Vector2 GetMovementDirection() override;
    platform::Vector2 GetAimDirection() override;
    void TutorialInputs() {}

private:
    platform::Vector2 moveDirection{0, 0};
    platform::Vector2 aimDirection{0, 0};
};
