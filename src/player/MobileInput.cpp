/*
 * Reads walking and aim from the two sticks on each call, and reports zero when FindJoysticks does
 * not succeed.
 */
#include "player/MobileInput.h"

#include "platform/ui/Joystick.h"

platform::Vector2 MobileInput::GetMovementDirection() {
    if (!FindJoysticks()) return zero;
    moveDirection = {playerMovementJoyStick->Horizontal(), playerMovementJoyStick->Vertical()};
    return moveDirection;
}

platform::Vector2 MobileInput::GetAimDirection() {
    if (!FindJoysticks()) return zero;
    aimDirection = {aimJoyStick->Horizontal(), aimJoyStick->Vertical()};
    return aimDirection;
}
