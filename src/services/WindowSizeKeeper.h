#pragma once
// Notices a window the player resized by hand, so the next start opens it at that size. The size
// the run started with (the stored one, or one the command line asked for) is not a resize, a
// fullscreen or maximised window is not a windowed size, and a drag is only taken once the size
// has held still for a moment, so one drag is one save.
#include <optional>
#include <utility>

class WindowSizeKeeper {
public:
    static constexpr float kSettleSeconds = 0.5f;
    using Size = std::pair<int, int>;

    // Each frame: the window's size now and whether it is fullscreen or maximised. Returns the size
    // to store, once, when a resize has settled.
    std::optional<Size> Frame(Size now, bool notWindowed, float dt);

private:
    std::optional<Size> seen_;  // the size last known to be kept (or the start's)
    Size pending_{0, 0};
    float still_ = 0;
};
