#pragma once
// The one owner of the game's time scale. Each view that stops the game (pause, weapon wheel,
// enemy introduction) holds its own freeze while open; time runs again only when the last freeze
// is let go, so closing one of two open views leaves the game stopped.
#include <cstddef>

class TimeFreeze {
public:
    TimeFreeze() = default;
    // A copied view (an instantiated template) starts with no freeze of its own.
    TimeFreeze(const TimeFreeze&) {}
    TimeFreeze& operator=(const TimeFreeze&) { return *this; }
    ~TimeFreeze() { Release(); }

    // Both may be called again: a freeze is held once or not at all.
    void Hold();
    void Release();
    bool IsHeld() const;

    static std::size_t HeldCount();
    // Leaving the level: whatever is still open, time runs before the next scene loads.
    static void ReleaseAll();

private:
    static void Apply();
};
