#pragma once
// How the game's window is shown: what the options screen sets and the window applies.

namespace platform {

struct DisplayMode {
    bool fullscreen = false;  // the desktop's size, borderless; else a resizable window
    int width = 1280;         // the windowed size
    int height = 720;
    bool vsync = true;
    int frameRateCap = 0;    // frames per second; 0 leaves the pace to vsync (or none)
    bool maximized = false;  // as the window reports it; Apply leaves it to the window manager

    bool operator==(const DisplayMode&) const = default;
};

}  // namespace platform
