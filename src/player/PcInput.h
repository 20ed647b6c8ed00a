#pragma once
// Desktop input: keyboard axes, a controller's left stick or the HUD's walking joystick walk; the
// mouse held over the game view, a controller's right stick or the HUD's aim joystick aim.
#include "player/BaseInput.h"

class PcInput : public BaseInput {
    ZINTRA_COMPONENT(PcInput)
public:
    // Sticks inside this radius count as released, so a resting controller does not fire.
    float gamepadDeadZone = 0.15f;

    PcInput() { type = InputType::PC; }

    platform::Vector2 GetMovementDirection() override;
    platform::Vector2 GetAimDirection() override;

    void Fields(platform::FieldVisitor& v) override;

    // Unit direction on the ground plane (x right, y up the screen) from the character's screen
    // position to the cursor; (0, 0) when there is no camera, player, or the cursor sits on it.
    static platform::Vector2 MouseAimDirection();

private:
    bool MouseAimHeld() const;

    platform::Vector2 moveVector{0, 0};
    platform::Vector2 aimDirection{0, 0};
};
