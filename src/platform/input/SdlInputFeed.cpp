/*
 * Turns each SDL event into a call on Keyboard or InputState. Handle picks the group by event
 * type, and the group's handler converts SDL's numbering, axis directions and coordinates to the
 * engine's before it writes the state. SetSizes must run before the events, since mouse positions
 * use its scale and finger positions its drawable size; it also makes this feed the one that
 * RumbleAll reaches. Controllers are opened and closed by their device events, and the destructor
 * closes those still open.
 */
#include "platform/input/SdlInputFeed.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"

namespace platform {
namespace {

// The largest positive value of SDL's signed 16-bit axes, so a full push gives exactly 1.
constexpr float kAxisRange = 32767.0f;

// SDL numbers buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // The extra buttons follow on without a gap: SDL's 4 and 5 become 3 and 4, the last
            // two that PointerSet has room for.
            return sdlButton - 1;
    }
}

// Returns false for a button the engine has no name for and leaves `out` unset, so the caller must
// test the result first.
bool ToButton(Uint8 sdlButton, GamepadButton& out) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DPadRight;
            return true;
        default:
            return false;
    }
}

// SDL's stick y grows downwards; the engine's grows upwards.
bool ToAxis(Uint8 sdlAxis, Sint16 raw, GamepadAxis& axis, float& value) {
    // The negative side reaches -32768, which would come out slightly below -1 without the limit.
    value = std::max(-1.0f, static_cast<float>(raw) / kAxisRange);
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            axis = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            axis = GamepadAxis::LeftY;
            // Negated after the limit above, so the result still lies within -1 and 1.
            value = -value;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            axis = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            axis = GamepadAxis::RightY;
            value = -value;
            return true;
        // SDL's triggers run from 0 to the maximum, so they map to 0..1 and need no change of
        // sign.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            axis = GamepadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            axis = GamepadAxis::RightTrigger;
            return true;
        default:
            // For an unknown axis `value` has been written but `axis` has not.
            return false;
    }
}

// Finger ids are told apart per touch device, so both ids go into one key. Device 1 with finger 2
// gives 1000003 + 2 = 1000005. Down, motion and up must all use this key to find the same finger.
std::int64_t FingerKey(const SDL_TouchFingerEvent& f) {
    return static_cast<std::int64_t>(f.touchId) * 1000003 + static_cast<std::int64_t>(f.fingerId);
}

}  // namespace

namespace {
// Not owned. Set by SetSizes and cleared when that feed is destroyed.
SdlInputFeed* gLiveFeed = nullptr;
}

void SdlInputFeed::RumbleAll(int milliseconds) {
    // Without a live feed, as before the first SetSizes call, the request does nothing.
    if (!gLiveFeed) return;
    for (auto& [id, controller] : gLiveFeed->controllers_)
        SDL_GameControllerRumble(controller, 0xC000, 0xFFFF, static_cast<Uint32>(milliseconds));
}

SdlInputFeed::~SdlInputFeed() {
    // Another feed may have become the live one since, and its pointer must stay.
    if (gLiveFeed == this) gLiveFeed = nullptr;
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    // Writes to the state once more, so the InputState has to outlive the feed.
    state_.gamepads.Clear();
}

void SdlInputFeed::SetSizes(Vector2 drawablePixels, Vector2 windowPoints) {
    gLiveFeed = this;
    drawable_ = drawablePixels;
    // Drawable 2880x1800 over a window of 1440x900 gives a scale of 2 on both axes. A window size
    // of zero would divide by zero, so the last good scale is kept.
    if (windowPoints.x > 0 && windowPoints.y > 0) scale_ = drawablePixels / windowPoints;
    state_.SetScreenSize(drawablePixels);
}

bool SdlInputFeed::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Held keys send repeats, which are consumed here without reaching Keyboard.
            if (!e.key.repeat) Keyboard::Press(e.key.keysym.sym);
            return true;
        case SDL_KEYUP:
            Keyboard::Release(e.key.keysym.sym);
            return true;
        case SDL_TEXTINPUT:
            // Consumed even while text input is off; AddText then drops the text.
            state_.AddText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            HandleMouse(e);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleController(e);
            return true;
        default:
            return false;
    }
}

void SdlInputFeed::HandleMouse(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                state_.pointers.MouseMoved(
                    ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID)
                state_.pointers.MouseButton(
                    MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                    ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        default:
            // Handle passes four mouse event types, so what reaches this branch is the wheel.
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With the flipped direction SDL reports the amounts with opposite sign; multiplying
            // by -1 turns them back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            state_.AddWheel(Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip);
            break;
    }
}

// Finger coordinates arrive normalized to the window, 0..1 on each axis.
void SdlInputFeed::HandleFinger(const SDL_Event& e) {
    // Scaled by the drawable size and not by `scale_`, as the input is a fraction: 0.5 across 1280
    // pixels is 640.
    const Vector2 at(e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y);
    const std::int64_t key = FingerKey(e.tfinger);
    if (e.type == SDL_FINGERDOWN)
        state_.pointers.FingerDown(key, at);
    else if (e.type == SDL_FINGERMOTION)
        state_.pointers.FingerMoved(key, at);
    else
        state_.pointers.FingerUp(key, at);
}

void SdlInputFeed::HandleController(const SDL_Event& e) {
    // `which` is a device index in this event, but an instance id in the removal event below.
    if (e.type == SDL_CONTROLLERDEVICEADDED) return OpenController(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) return CloseController(e.cdevice.which);
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        GamepadAxis axis;
        float value = 0;
        if (ToAxis(e.caxis.axis, e.caxis.value, axis, value))
            state_.gamepads.SetAxis(e.caxis.which, axis, value);
        return;
    }
    // The other controller events have returned by now, so this is a button going down or up.
    GamepadButton button;
    if (ToButton(e.cbutton.button, button))
        state_.gamepads.SetButton(e.cbutton.which, button, e.type == SDL_CONTROLLERBUTTONDOWN);
}

// SDL reports a device index on arrival and the joystick instance id on everything after.
void SdlInputFeed::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warn("SdlInputFeed : cannot open game controller ", deviceIndex, ": ", SDL_GetError());
        return;
    }
    // The device index can shift as controllers come and go; the instance id stays the same while
    // the controller is connected, so it is the key in the map and in GamepadSet.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(id)) {
        SDL_GameControllerClose(controller);  // already open: the reference count went up by one
        return;
    }
    controllers_[id] = controller;
    state_.gamepads.Add(id);
    // SDL returns null when it knows no name.
    const char* name = SDL_GameControllerName(controller);
    Log::Info("SdlInputFeed : game controller connected: ", name ? name : "(unnamed)");
}

void SdlInputFeed::CloseController(int instanceId) {
    auto it = controllers_.find(instanceId);
    // A controller that failed to open has no entry, so its removal ends here.
    if (it == controllers_.end()) return;
    // Closed before the erase, which makes `it` invalid.
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    state_.gamepads.Remove(instanceId);
    Log::Info("SdlInputFeed : game controller disconnected");
}

}  // namespace platform
