/*
 * Answers a button press from any gamepad in the count, and switches text entry on or off, through
 * Input.
 */
#include "platform/ui/DeviceUiInput.h"

namespace platform {

bool DeviceUiInput::ButtonDown(GamepadButton button) const {
    for (int i = 0; i < Input::gamepadCount(); ++i)
        if (Input::GetButtonDown(button, i)) return true;
    return false;
}

void DeviceUiInput::SetTextInput(bool on) {
    if (on)
        Input::StartTextInput();
    else
        Input::StopTextInput();
}

}  // namespace platform
