/*
 * Tracks controllers by device id while callers read them by position in the list. Axis reports
 * are stored raw and republished through the dead zones, and triggers also feed the button path,
 * so held state and press or release edges come from one place, SetButton. BeginFrame has to run
 * before a frame's reports arrive, or it would wipe their edges.
 */
#include "platform/input/GamepadSet.h"

#include <algorithm>

namespace platform {

void GamepadSet::BeginFrame() {
    for (Pad& pad : pads_)
        for (Buttons& b : pad.buttons) b.pressed = b.released = false;
}

// New pads go to the end, so existing indices stay put; Remove closes the gap and shifts later
// pads down by one.
void GamepadSet::Add(int instanceId) {
    if (Find(instanceId)) return;
    Pad pad;
    pad.instanceId = instanceId;
    pad.state.connected = true;
    pads_.push_back(pad);
}

void GamepadSet::Remove(int instanceId) {
    std::erase_if(pads_, [instanceId](const Pad& p) { return p.instanceId == instanceId; });
}

void GamepadSet::SetAxis(int instanceId, GamepadAxis axis, float value) {
    Pad* pad = Find(instanceId);
    if (!pad) return;
    switch (axis) {
        case GamepadAxis::LeftX:
            pad->rawLeft.x = value;
            break;
        case GamepadAxis::LeftY:
            pad->rawLeft.y = value;
            break;
        case GamepadAxis::RightX:
            pad->rawRight.x = value;
            break;
        case GamepadAxis::RightY:
            pad->rawRight.y = value;
            break;
        case GamepadAxis::LeftTrigger:
            // The trigger is cut off, not rescaled: 0.04 becomes 0, 0.06 stays 0.06 and 1.2
            // becomes 1.
            pad->state.leftTrigger = value > triggerDeadZone ? std::min(value, 1.0f) : 0;
            SetButton(instanceId, GamepadButton::LeftTrigger, pad->state.leftTrigger >= kTriggerPressed);
            break;
        case GamepadAxis::RightTrigger:
            pad->state.rightTrigger = value > triggerDeadZone ? std::min(value, 1.0f) : 0;
            SetButton(instanceId, GamepadButton::RightTrigger, pad->state.rightTrigger >= kTriggerPressed);
            break;
    }
    Refresh(*pad);
}

void GamepadSet::SetButton(int instanceId, GamepadButton button, bool down) {
    Pad* pad = Find(instanceId);
    const int i = static_cast<int>(button);
    if (!pad || i < 0 || i >= kButtonCount) return;
    Buttons& b = pad->buttons[i];
    // Repeated reports of the same state stop here, so a trigger moving from 0.6 to 0.8 raises no
    // second press. A press and release within one frame leaves both edges set.
    if (b.held == down) return;
    b.held = down;
    (down ? b.pressed : b.released) = true;
}

void GamepadSet::ReleaseAll() {
    for (Pad& pad : pads_)
        for (int i = 0; i < kButtonCount; ++i)
            SetButton(pad.instanceId, static_cast<GamepadButton>(i), false);
}

const GamepadState& GamepadSet::Get(int index) const {
    // Static because a reference to it is returned and must outlive the call.
    static const GamepadState kDisconnected;
    if (index < 0 || index >= count()) return kDisconnected;
    return pads_[index].state;
}

bool GamepadSet::Held(GamepadButton button, int index) const {
    const Buttons* b = ButtonOf(button, index);
    return b && b->held;
}

bool GamepadSet::Pressed(GamepadButton button, int index) const {
    const Buttons* b = ButtonOf(button, index);
    return b && b->pressed;
}

bool GamepadSet::Released(GamepadButton button, int index) const {
    const Buttons* b = ButtonOf(button, index);
    return b && b->released;
}

// The pointer goes into the vector, so it is good only until pads are next added or removed.
GamepadSet::Pad* GamepadSet::Find(int instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(),
                           [instanceId](const Pad& p) { return p.instanceId == instanceId; });
    return it == pads_.end() ? nullptr : &*it;
}

const GamepadSet::Buttons* GamepadSet::ButtonOf(GamepadButton button, int index) const {
    const int i = static_cast<int>(button);
    if (index < 0 || index >= count() || i < 0 || i >= kButtonCount) return nullptr;
    return &pads_[index].buttons[i];
}

void GamepadSet::SetDeadZones(float left, float right) {
    leftDeadZone.deadZone = left;
    rightDeadZone.deadZone = right;
    for (Pad& pad : pads_) Refresh(pad);
}

// Works from the raw pair, never from the published stick, so repeated calls do not apply the dead
// zone twice.
void GamepadSet::Refresh(Pad& pad) const {
    pad.state.leftStick = leftDeadZone.Apply(pad.rawLeft);
    pad.state.rightStick = rightDeadZone.Apply(pad.rawRight);
}

}  // namespace platform
