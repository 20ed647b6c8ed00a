#pragma once
// The window as game code may change it while running. A window run adds one (WindowDisplay);
// headless runs have none, so a change there is only stored.
#include "platform/core/WorldSystem.h"
#include "platform/runner/DisplayMode.h"

namespace platform {

class DisplayControl : public WorldSystem {
public:
    // The current world's display, or null when the run has no window.
    static DisplayControl* Current();

    // Applies at once; a size the desktop cannot give is left to the window manager.
    virtual void Apply(const DisplayMode& mode) = 0;
    virtual DisplayMode mode() const = 0;
};

}  // namespace platform
