#pragma once
#include "platform/core/WorldSystem.h"

namespace platform {

// Ends the previous frame's input edges at the start of each frame. Add it to the world before any
// system that feeds or reads input (the window's event pump, the script driver), in windowed and
// headless runs alike.
class InputSystem final : public WorldSystem {
public:
    void EarlyUpdate() override;
};

}  // namespace platform
