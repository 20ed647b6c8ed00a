#pragma once
#include "platform/core/WorldSystem.h"
#include "platform/input/SdlInputFeed.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class World;

// The window's event pump, run in EarlyUpdate right after InputSystem so that every press carries
// the frame it belongs to: input events to the SdlInputFeed, focus and minimising to the
// components, close to the runner. Also publishes the drawable size each frame.
class WindowEvents final : public WorldSystem {
public:
    WindowEvents(World& world, SDL_Window* window);
    void EarlyUpdate() override;
    bool closeRequested() const { return closeRequested_; }
    bool minimized() const { return minimized_; }

private:
    void OnWindowEvent(const SDL_Event& e);
    void SetFocus(bool focused);
    void UpdateSizes();

    World& world_;
    SDL_Window* window_;
    SdlInputFeed feed_;
    bool closeRequested_ = false;
    bool minimized_ = false;
    bool focused_ = true;
};

}  // namespace platform
