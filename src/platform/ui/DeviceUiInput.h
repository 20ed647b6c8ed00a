/*
 * Implements UiInput as plain forwards to the static functions of Input and holds no data itself,
 * so two instances answer alike; pointers and text go out by reference, not as a snapshot.
 */
#pragma once
#include "platform/ui/UiInput.h"

namespace platform {

// The real devices, through Input.
class DeviceUiInput final : public UiInput {
public:
    const std::vector<Pointer>& pointers() const override { return Input::pointers(); }
    Vector2 scrollDelta() const override { return Input::mouseScrollDelta(); }
    const std::string& text() const override { return Input::inputString(); }
    bool Key(std::string_view name) const override { return Input::GetKey(name); }
    bool KeyDown(std::string_view name) const override { return Input::GetKeyDown(name); }
    bool ButtonDown(GamepadButton button) const override;
    void SetTextInput(bool on) override;
};

}  // namespace platform
