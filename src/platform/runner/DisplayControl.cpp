/*
 * Looks the display up through the current world; no world gives null too.
 */
#include "platform/runner/DisplayControl.h"

#include "platform/core/World.h"

namespace platform {

DisplayControl* DisplayControl::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<DisplayControl>() : nullptr;
}

}  // namespace platform
