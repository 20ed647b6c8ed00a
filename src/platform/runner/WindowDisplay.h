#pragma once
// The SDL window behind DisplayControl, and the frame-rate cap the window runner keeps.
#include <cstdint>

#include "platform/runner/DisplayControl.h"

struct SDL_Window;

namespace platform {

class WindowDisplay final : public DisplayControl {
public:
    WindowDisplay(SDL_Window* window, const DisplayMode& initial);

    void Apply(const DisplayMode& mode) override;
    // What was applied, with the window's own size and state now (the player may have resized it).
    DisplayMode mode() const override;

    // Called after each present: sleeps off what is left of the frame's share of the cap.
    void PaceFrame();

private:
    SDL_Window* window_;
    DisplayMode mode_;
    std::uint64_t frameStart_ = 0;
};

}  // namespace platform
