#pragma once
// What the game and the UI read of the player's devices, once per frame. Fed by the window's SDL
// events (and by scripts); headless runs read neutral values unless a script or test sets them.
// Positions are in drawable pixels with the origin at the top-left corner of the window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class InputState;

// The mouse and every finger, each with an id: the mouse is id -1, fingers 0, 1, 2 ...
struct Pointer {
    int id = -1;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // movement since the last frame
    bool down = false;    // held now
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    // The triggers as buttons: held from half-way down.
    LeftTrigger,
    RightTrigger
};

struct GamepadState {
    bool connected = false;
    Vector2 leftStick{0, 0};  // after the radial dead zone, magnitude at most 1, +y is up
    Vector2 rightStick{0, 0};
    float leftTrigger = 0, rightTrigger = 0;
};

class Input {
public:
    // Keyboard: "Horizontal" and "Vertical" read -1, 0 or 1 from WASD and the arrow keys.
    static float GetAxisRaw(std::string_view axis);
    static float GetAxis(std::string_view axis);  // the same values, eased over a few frames
    static bool GetKey(std::string_view keyName);
    static bool GetKeyDown(std::string_view keyName);
    static bool GetKeyUp(std::string_view keyName);

    // Mouse: buttons 0 left, 1 right, 2 middle.
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The system's mouse pointer over the window; a game that draws its own pointer hides it.
    static void SetCursorVisible(bool visible);
    static bool cursorVisible();

    // Every pointer this frame (the mouse first, then fingers in touch order), including the
    // ones released this frame.
    static const std::vector<Pointer>& pointers();
    static int touchCount();

    // Text typed this frame (UTF-8), while text input is on.
    static const std::string& inputString();
    static void StartTextInput();
    static void StopTextInput();

    // Game controllers, hot-plugged; index 0 is the first one connected.
    static int gamepadCount();
    // A short rumble of every connected game controller (the desktop's stand-in for a phone's
    // vibration); counted, so headless tests can see it was asked for.
    static void Vibrate(int milliseconds = 200);
    static int vibrationCount();
    static const GamepadState& GetGamepad(int index = 0);
    static bool GetButton(GamepadButton button, int gamepad = 0);
    static bool GetButtonDown(GamepadButton button, int gamepad = 0);
    static bool GetButtonUp(GamepadButton button, int gamepad = 0);
    // "A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder", "DPadUp" ...,
    // "LeftTrigger", "RightTrigger" (the enumerator's name); nullopt when unknown.
    static std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

    // Size of the drawable area in pixels (the UI canvas scales from it).
    static Vector2 screenSize();

    // The device state behind these reads, for the event feeds, scripts and tests.
    static InputState& State();
};

}  // namespace platform
