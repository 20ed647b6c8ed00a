#pragma once
// One action of play on the keyboard and a game controller, and the HUD button it presses.
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"

struct KeyBinding {
    std::vector<std::string> keys;        // SDL key names: "R", "Tab", "Escape"
    std::vector<std::string> padButtons;  // controller buttons by name: "X", "RightShoulder", "RightTrigger"
    // Pressed as if clicked, so the key follows the button's own rules (hidden, not interactable);
    // empty for actions that have no button of their own.
    platform::Ref<platform::Button> button;

    // Went down this frame on the keyboard or on the first controller.
    bool Pressed() const;
    // The names that mean no key or controller button, for the start-up check.
    std::vector<std::string> UnknownNames() const;

    void Fields(platform::FieldVisitor& v);
};
