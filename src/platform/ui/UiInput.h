#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

// What the event system reads each frame: the devices (DeviceUiInput) or values a test sets
// (InjectedUiInput). Key names are SDL's ("Left", "Return", "Backspace", "Left Shift").
class UiInput {
public:
    virtual ~UiInput() = default;
    // Called once at the start of the event system's frame.
    virtual void Poll() {}
    virtual const std::vector<Pointer>& pointers() const = 0;
    virtual Vector2 scrollDelta() const = 0;
    virtual const std::string& text() const = 0;
    virtual bool Key(std::string_view name) const = 0;
    virtual bool KeyDown(std::string_view name) const = 0;
    virtual bool ButtonDown(GamepadButton button) const = 0;
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace platform
