#include "services/WindowSizeKeeper.h"

std::optional<WindowSizeKeeper::Size> WindowSizeKeeper::Frame(Size now, bool notWindowed, float dt) {
    if (!seen_ || notWindowed) {
        // Back from fullscreen the window returns to its windowed size, which is no resize.
        if (!seen_) seen_ = now;
        still_ = 0;
        pending_ = *seen_;
        return std::nullopt;
    }
    if (now == *seen_) {
        still_ = 0;
        pending_ = now;
        return std::nullopt;
    }
    if (now != pending_) {
        pending_ = now;
        still_ = 0;
        return std::nullopt;
    }
    still_ += dt;
    if (still_ < kSettleSeconds) return std::nullopt;
    seen_ = now;
    still_ = 0;
    return now;
}
