/*
 * Gathers one frame's device input and turns key states into movement axes. BeginFrame clears what
 * belongs to a single frame, while held states and eased axis values carry over. The axes are
 * computed on demand from Keyboard, and the movement keys are shared by every InputState.
 */
#include "platform/input/InputState.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Keyboard.h"

namespace platform {
namespace {

// A long gap between readings (a paused game, a hitch) must not step the easing past its target.
constexpr double kMaxEaseStep = 0.25;

// Either key of a side counts once, so holding A and the left arrow still gives -1.
float Pair(int negativeA, int negativeB, int positiveA, int positiveB) {
    const bool negative = Keyboard::GetKey(negativeA) || Keyboard::GetKey(negativeB);
    const bool positive = Keyboard::GetKey(positiveA) || Keyboard::GetKey(positiveB);
    return static_cast<float>(positive) - static_cast<float>(negative);
}

InputState::MovementKeys& Walking() {
    static InputState::MovementKeys keys = InputState::DefaultMovementKeys();
    return keys;
}

}  // namespace

InputState::MovementKeys InputState::DefaultMovementKeys() {
    return {SDLK_w, SDLK_s, SDLK_a, SDLK_d};
}
void InputState::SetMovementKeys(const MovementKeys& keys) {
    Walking() = keys;
}
InputState::MovementKeys InputState::movementKeys() {
    return Walking();
}

void InputState::BeginFrame() {
    pointers.BeginFrame();
    gamepads.BeginFrame();
    wheel_ = {0, 0};
    text_.clear();
}

// Movement keys, screen size, easing rates and dead zones keep their current values.
void InputState::Reset() {
    pointers = PointerSet{};
    gamepads.Clear();
    wheel_ = {0, 0};
    text_.clear();
    textActive_ = false;
    horizontal_ = vertical_ = Eased{};
}

void InputState::AddText(std::string_view utf8) {
    if (textActive_) text_ += utf8;
}

float InputState::AxisRaw(std::string_view axis) {
    const MovementKeys& k = Walking();
    if (axis == "Horizontal") return Pair(k.left, SDLK_LEFT, k.right, SDLK_RIGHT);
    if (axis == "Vertical") return Pair(k.down, SDLK_DOWN, k.up, SDLK_UP);
    return 0;
}

float InputState::Axis(std::string_view axis, double now) {
    Eased& e = EasedOf(axis);
    const float target = AxisRaw(axis);
    // The first reading only records the time. At rate 3, a 0.1 s gap moves the value by 0.3, and
    // a 10 s gap counts as 0.25 s, moving it by 0.75. A second reading at the same time adds no
    // step.
    const double dt = e.time < 0 ? 0 : std::clamp(now - e.time, 0.0, kMaxEaseStep);
    e.time = now;
    // Opposite signs give a negative product: at -0.6 with target 1, easing restarts from 0.
    if (target != 0 && e.value * target < 0) e.value = 0;
    const float rate = static_cast<float>(dt) * (target != 0 ? axisSensitivity : axisGravity);
    if (e.value < target)
        e.value = std::min(target, e.value + rate);
    else if (e.value > target)
        e.value = std::max(target, e.value - rate);
    return e.value;
}

InputState::Eased& InputState::EasedOf(std::string_view axis) {
    if (axis == "Horizontal") return horizontal_;
    if (axis == "Vertical") return vertical_;
    // Cleared on each call, so an unknown axis name carries nothing over and reads 0.
    none_ = Eased{};
    return none_;
}

void InputState::ReleaseAll() {
    Keyboard::ReleaseAll();
    pointers.ReleaseAll();
    gamepads.ReleaseAll();
}

}  // namespace platform
