#include "platform/runner/WindowEvents.h"

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/input/Keyboard.h"

namespace platform {
namespace {

void OnWindowEvent(World& world, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Keyboard::ReleaseAll();  // keys let go elsewhere would otherwise stay held
            world.SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            world.SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            world.SendApplicationPause(false);
            break;
        default:
            break;  // size changes are read from the drawable each frame
    }
}

}  // namespace

void WindowEvents::EarlyUpdate() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) Keyboard::Press(e.key.keysym.sym);
                break;
            case SDL_KEYUP:
                Keyboard::Release(e.key.keysym.sym);
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(world_, e.window);
                break;
            default:
                break;
        }
    }
}

}  // namespace platform
