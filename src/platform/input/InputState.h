#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/GamepadSet.h"
#include "platform/input/PointerSet.h"

namespace platform {

// Everything the devices reported, with no SDL in it: the window's event translation (SdlInputFeed)
// and tests feed it; Input reads it. BeginFrame runs once at the start of each frame (InputSystem)
// and ends the previous frame's edges: presses, releases, deltas, the wheel and typed text.
// Keys live in Keyboard, whose presses carry their frame number instead.
class InputState {
public:
    PointerSet pointers;
    GamepadSet gamepads;
    // Units per second at which GetAxis follows the keys towards ±1, and falls back to 0.
    float axisSensitivity = 3;
    float axisGravity = 3;

    void BeginFrame();
    void Reset();

    void AddWheel(Vector2 delta) { wheel_ += delta; }
    Vector2 wheel() const { return wheel_; }

    void SetTextInputActive(bool on) { textActive_ = on; }
    bool textInputActive() const { return textActive_; }
    void AddText(std::string_view utf8);
    const std::string& text() const { return text_; }

    void SetScreenSize(Vector2 drawablePixels) { screenSize_ = drawablePixels; }
    Vector2 screenSize() const { return screenSize_; }

    // The walking keys beside the arrow keys (key codes; W, S, A and D unless the player rebinds
    // them). The arrows stay, as the menus use them too.
    struct MovementKeys {
        int up, down, left, right;
    };
    static MovementKeys DefaultMovementKeys();
    static void SetMovementKeys(const MovementKeys& keys);
    static MovementKeys movementKeys();

    // -1, 0 or 1 from the walking keys and the arrow keys; an opposing pair held together cancels out.
    static float AxisRaw(std::string_view axis);
    // AxisRaw eased by the time since the last reading: snaps to 0 when the direction reverses.
    float Axis(std::string_view axis, double now);

    // Lets go of every key, button and finger (the window lost focus).
    void ReleaseAll();

private:
    struct Eased {
        float value = 0;
        double time = -1;
    };
    Eased& EasedOf(std::string_view axis);

    Vector2 wheel_{0, 0};
    std::string text_;
    bool textActive_ = false;
    Vector2 screenSize_{1280, 720};
    Eased horizontal_, vertical_, none_;
};

}  // namespace platform
