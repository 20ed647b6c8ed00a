#pragma once
// Internal to the platform: the window's event pump hands SDL's input events to this feed.
#include <map>

#include "platform/core/Math.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class InputState;

// Translates SDL's input events into InputState and Keyboard, and owns the opened game controllers.
// Window coordinates are turned into drawable pixels (high-DPI screens have more pixels than points);
// mouse events SDL synthesizes from touches are dropped, since the fingers arrive on their own.
class SdlInputFeed {
public:
    explicit SdlInputFeed(InputState& state) : state_(state) {}
    ~SdlInputFeed();
    SdlInputFeed(const SdlInputFeed&) = delete;
    SdlInputFeed& operator=(const SdlInputFeed&) = delete;

    // The drawable size and the window size in points, read once per frame before the events.
    void SetSizes(Vector2 drawablePixels, Vector2 windowPoints);
    // True when the event was an input event (and was consumed).
    bool Handle(const SDL_Event& e);
    // Rumbles the controllers of the live feed, if there is one.
    static void RumbleAll(int milliseconds);

private:
    Vector2 ToPixels(float x, float y) const { return {x * scale_.x, y * scale_.y}; }
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    void HandleMouse(const SDL_Event& e);
    void HandleFinger(const SDL_Event& e);
    void HandleController(const SDL_Event& e);

    InputState& state_;
    Vector2 scale_{1, 1};
    Vector2 drawable_{1280, 720};
    std::map<int, _SDL_GameController*> controllers_;
};

}  // namespace platform
