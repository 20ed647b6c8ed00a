#pragma once
// Gives the key-value store a chance each frame to write what waited for another program's lock.
#include "platform/core/WorldSystem.h"

namespace platform {

class PlayerPrefsFlusher : public WorldSystem {
public:
    void AfterLateUpdate() override;
};

}  // namespace platform
