/*
 * Answers the game's input questions by forwarding them to one shared InputState, to Keyboard for
 * keys, and to SDL for the cursor and text input. State() builds the shared object on first use,
 * and most queries simply read from it. The cursor flag and the vibration count are kept here as
 * plain globals instead.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <utility>

#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"
#include "platform/input/SdlInputFeed.h"

namespace platform {

InputState& Input::State() {
    static InputState state;
    return state;
}

float Input::GetAxisRaw(std::string_view axis) {
    return InputState::AxisRaw(axis);
}
// Unlike GetAxisRaw, this needs the shared state and the current time, taken from the unscaled
// clock.
float Input::GetAxis(std::string_view axis) {
    return State().Axis(axis, Time::unscaledTimeExact);
}
bool Input::GetKey(std::string_view keyName) {
    return Keyboard::GetKey(keyName);
}
bool Input::GetKeyDown(std::string_view keyName) {
    return Keyboard::GetKeyDown(keyName);
}
bool Input::GetKeyUp(std::string_view keyName) {
    return Keyboard::GetKeyUp(keyName);
}

Vector2 Input::mousePosition() {
    return State().pointers.mousePosition();
}
Vector2 Input::mouseScrollDelta() {
    return State().wheel();
}
bool Input::GetMouseButton(int button) {
    return State().pointers.MouseHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State().pointers.MousePressed(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().pointers.MouseReleased(button);
}

namespace {
bool gCursorVisible = true;
}

void Input::SetCursorVisible(bool visible) {
    // The flag is kept even when SDL video is not running, so cursorVisible reports the last
    // request either way; repeating a value makes no SDL call.
    if (visible == gCursorVisible) return;
    gCursorVisible = visible;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Input::cursorVisible() {
    return gCursorVisible;
}

const std::vector<Pointer>& Input::pointers() {
    return State().pointers.pointers();
}
int Input::touchCount() {
    return State().pointers.touchCount();
}

const std::string& Input::inputString() {
    return State().text();
}

// SDL turns text input on with the video subsystem; without a window there is nothing to switch.
void Input::StartTextInput() {
    // Recorded with or without video; only the SDL call depends on it.
    State().SetTextInputActive(true);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
    State().SetTextInputActive(false);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

int Input::gamepadCount() {
    return State().gamepads.count();
}
// The reference points into the pad list, and adding or removing a pad can invalidate it, so copy
// the state to keep it. An index out of range gives a shared default state.
const GamepadState& Input::GetGamepad(int index) {
    return State().gamepads.Get(index);
}
bool Input::GetButton(GamepadButton button, int gamepad) {
    return State().gamepads.Held(button, gamepad);
}
// Stays true until the next BeginFrame, so several readers in one frame see the same press.
bool Input::GetButtonDown(GamepadButton button, int gamepad) {
    return State().gamepads.Pressed(button, gamepad);
}
bool Input::GetButtonUp(GamepadButton button, int gamepad) {
    return State().gamepads.Released(button, gamepad);
}

std::optional<GamepadButton> Input::GamepadButtonFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, GamepadButton> kNames[] = {
        {"A", GamepadButton::A},
        {"B", GamepadButton::B},
        {"X", GamepadButton::X},
        {"Y", GamepadButton::Y},
        {"Back", GamepadButton::Back},
        {"Start", GamepadButton::Start},
        {"LeftShoulder", GamepadButton::LeftShoulder},
        {"RightShoulder", GamepadButton::RightShoulder},
        {"DPadUp", GamepadButton::DPadUp},
        {"DPadDown", GamepadButton::DPadDown},
        {"DPadLeft", GamepadButton::DPadLeft},
        {"DPadRight", GamepadButton::DPadRight},
        {"LeftTrigger", GamepadButton::LeftTrigger},
        {"RightTrigger", GamepadButton::RightTrigger},
    };
    // The match is exact and case-sensitive: "DPadUp" is found, "dpadup" gives nullopt. A button
    // missing from the table cannot be looked up by name.
    for (const auto& [text, button] : kNames)
        if (text == name) return button;
    return std::nullopt;
}

Vector2 Input::screenSize() {
    return State().screenSize();
}

}  // namespace platform

namespace platform {

namespace {
int gVibrations = 0;
}

void Input::Vibrate(int milliseconds) {
    // Counts requests, whether or not a pad rumbles.
    ++gVibrations;
    SdlInputFeed::RumbleAll(milliseconds);
}

int Input::vibrationCount() {
    return gVibrations;
}

}  // namespace platform
