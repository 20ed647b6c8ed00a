#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Keyboard state by key code (SDL key codes, kept as plain ints so no SDL header leaks out).
// Fed by the window's events and by scripts, inside a frame; a press or release is stamped with the
// frame it happened in, so GetKeyDown/GetKeyUp hold for exactly that frame without a per-frame reset.
class Keyboard {
public:
    // The key code for an SDL key name ("Space", "A", "Escape", "Left"); nullopt when unknown.
    static std::optional<int> KeyFromName(std::string_view name);

    // The SDL name of a key code ("Tab", "A"); empty when it has none.
    static std::string NameOf(int key);
    // A key that went down this frame (the lowest code when several did), for "press a key" prompts.
    static std::optional<int> AnyKeyDown();

    static void Press(int key);
    static void Release(int key);
    static void ReleaseAll();
    static void Reset();

    static bool GetKey(int key);
    static bool GetKeyDown(int key);
    static bool GetKeyUp(int key);
    // By name; an unknown name reads as not pressed.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
};

}  // namespace platform
