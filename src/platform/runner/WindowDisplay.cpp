/*
 * Applies display settings to an SDL window and holds the frame rate under a cap. mode_ keeps the
 * last settings applied, and mode() overlays the window's live size and maximised state, which
 * Apply compares against to touch just what differs. PaceFrame measures from frameStart_, which it
 * resets on every call.
 */
#include "platform/runner/WindowDisplay.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {
constexpr int kMinWindowSide = 320;
}

WindowDisplay::WindowDisplay(SDL_Window* window, const DisplayMode& initial)
    : window_(window), mode_(initial) {
    frameStart_ = SDL_GetPerformanceCounter();
}

DisplayMode WindowDisplay::mode() const {
    DisplayMode now = mode_;
    // In fullscreen the remembered size is returned, as SDL would report the desktop's and the
    // windowed size would be lost.
    if (!window_ || now.fullscreen) return now;
    now.maximized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

void WindowDisplay::Apply(const DisplayMode& mode) {
    // Against the window as it is: a size the player dragged it to is not changed (nor the window
    // moved back to the middle) by asking for that same size.
    const DisplayMode old = this->mode();
    mode_ = mode;
    // A request for 200 x 150 becomes 320 x 320, and a negative cap becomes 0, meaning no cap.
    mode_.width = std::max(kMinWindowSide, mode.width);
    mode_.height = std::max(kMinWindowSide, mode.height);
    mode_.frameRateCap = std::max(0, mode.frameRateCap);
    if (!window_) return;
    if (old.fullscreen != mode_.fullscreen &&
        SDL_SetWindowFullscreen(window_, mode_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warn("WindowDisplay : cannot switch fullscreen: ", SDL_GetError());
    if (!mode_.fullscreen && (old.width != mode_.width || old.height != mode_.height || old.fullscreen)) {
        SDL_SetWindowSize(window_, mode_.width, mode_.height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (old.vsync != mode_.vsync && SDL_GL_SetSwapInterval(mode_.vsync ? 1 : 0) != 0)
        Log::Warn("WindowDisplay : cannot change vsync: ", SDL_GetError());
}

void WindowDisplay::PaceFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (mode_.frameRateCap > 0) {
        const double budgetMs = 1000.0 / mode_.frameRateCap;
        const double spentMs =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency * 1000.0;
        // At a cap of 60 the budget is 16.67 ms; after 10 ms of work the cast drops the fraction
        // and it sleeps 6 ms.
        if (spentMs < budgetMs) SDL_Delay(static_cast<Uint32>(budgetMs - spentMs));
    }
    frameStart_ = SDL_GetPerformanceCounter();
}

}  // namespace platform
