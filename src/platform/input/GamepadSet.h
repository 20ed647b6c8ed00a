#pragma once
#include <array>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/StickDeadZone.h"

namespace platform {

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// The connected game controllers in the order they were plugged in, each keyed by the device's
// instance id. Sticks keep their raw values and publish them through the radial dead zone; button
// edges hold for the frame they happened in (cleared by BeginFrame).
class GamepadSet {
public:
    static constexpr int kButtonCount = static_cast<int>(GamepadButton::RightTrigger) + 1;
    static constexpr float kTriggerPressed = 0.5f;

    StickDeadZone leftDeadZone{0.2f};
    StickDeadZone rightDeadZone{0.25f};
    float triggerDeadZone = 0.05f;

    void BeginFrame();
    // Adding an id already present is ignored (SDL may report a device both at start and on plug).
    void Add(int instanceId);
    void Remove(int instanceId);
    void Clear() { pads_.clear(); }
    // New stick dead zones, applied at once to sticks held where they are.
    void SetDeadZones(float left, float right);
    // Axis values run -1..1 (sticks, +y up) or 0..1 (triggers).
    void SetAxis(int instanceId, GamepadAxis axis, float value);
    void SetButton(int instanceId, GamepadButton button, bool down);
    void ReleaseAll();

    int count() const { return static_cast<int>(pads_.size()); }
    const GamepadState& Get(int index) const;
    bool Held(GamepadButton button, int index) const;
    bool Pressed(GamepadButton button, int index) const;
    bool Released(GamepadButton button, int index) const;

private:
    struct Buttons {
        bool held = false, pressed = false, released = false;
    };
    struct Pad {
        int instanceId = -1;
        GamepadState state;
        Vector2 rawLeft{0, 0}, rawRight{0, 0};
        std::array<Buttons, kButtonCount> buttons{};
    };

    Pad* Find(int instanceId);
    const Buttons* ButtonOf(GamepadButton button, int index) const;
    void Refresh(Pad& pad) const;

    std::vector<Pad> pads_;
};

}  // namespace platform
