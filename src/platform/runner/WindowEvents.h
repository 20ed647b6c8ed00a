#pragma once
#include "platform/core/WorldSystem.h"

namespace platform {

class World;

// The window's event pump, run first thing in each frame so that key presses carry the frame
// they belong to: keys into Keyboard, focus and minimising to the components, close to the runner.
class WindowEvents final : public WorldSystem {
  public:
    explicit WindowEvents(World& world) : world_(world) {}
    void EarlyUpdate() override;
    bool closeRequested() const { return closeRequested_; }

  private:
    World& world_;
    bool closeRequested_ = false;
};

}  // namespace platform
