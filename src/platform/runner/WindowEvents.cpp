#include "platform/runner/WindowEvents.h"

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"

namespace platform {

WindowEvents::WindowEvents(World& world, SDL_Window* window)
    : world_(world), window_(window), feed_(Input::State()) {}

void WindowEvents::EarlyUpdate() {
    UpdateSizes();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            closeRequested_ = true;
        else if (e.type == SDL_WINDOWEVENT)
            OnWindowEvent(e);
        else
            feed_.Handle(e);
    }
}

// Sizes are read every frame rather than from resize events: the drawable of a high-DPI window
// can change without a size event (moving to another monitor).
void WindowEvents::UpdateSizes() {
    if (!window_) return;
    int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
    SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    feed_.SetSizes(Vector2(pixelsW, pixelsH), Vector2(pointsW, pointsH));
}

void WindowEvents::OnWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (minimized_) break;
            minimized_ = true;
            world_.SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Also sent when a maximised window is restored; only a return from the task bar counts.
            if (!minimized_) break;
            minimized_ = false;
            world_.SendApplicationPause(false);
            focused_ = true;  // a return from the task bar always comes back with focus
            world_.SendApplicationFocus(true);
            break;
        default:
            break;
    }
}

void WindowEvents::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) Input::State().ReleaseAll();  // keys let go elsewhere would otherwise stay held
    world_.SendApplicationFocus(focused);
}

}  // namespace platform
