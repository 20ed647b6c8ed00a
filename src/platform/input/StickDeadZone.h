#pragma once
#include "platform/core/Math.h"

namespace platform {

// The radial dead zone of an analogue stick. The whole vector is scaled, never each axis alone, so a
// diagonal push stays diagonal; beyond the dead zone the length is remapped to run from 0 to 1, so a
// stick just past the zone gives a small value instead of jumping to `deadZone`.
struct StickDeadZone {
    float deadZone = 0.2f;

    Vector2 Apply(Vector2 raw) const;
};

}  // namespace platform
