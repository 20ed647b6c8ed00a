/*
 * Tests one action's keys and controller buttons and finds names that mean nothing to the
 * platform. Pressed only reports the press; clicking the button is left to the caller.
 */
#include "ui/gameplay/KeyBinding.h"

#include "platform/core/FieldVisitor.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"

void KeyBinding::Fields(platform::FieldVisitor& v) {
    v("keys", keys);
    v("padButtons", padButtons);
    v("button", button);
}

bool KeyBinding::Pressed() const {
    for (const std::string& key : keys)
        if (platform::Input::GetKeyDown(key)) return true;
    for (const std::string& name : padButtons)
        if (auto button = platform::Input::GamepadButtonFromName(name))
            if (platform::Input::GetButtonDown(*button)) return true;
    return false;
}

std::vector<std::string> KeyBinding::UnknownNames() const {
    std::vector<std::string> unknown;
    for (const std::string& key : keys)
        if (!platform::Keyboard::KeyFromName(key)) unknown.push_back(key);
    for (const std::string& name : padButtons)
        if (!platform::Input::GamepadButtonFromName(name)) unknown.push_back(name);
    return unknown;
}
