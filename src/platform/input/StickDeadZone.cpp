#include "platform/input/StickDeadZone.h"

#include <algorithm>

namespace platform {

Vector2 StickDeadZone::Apply(Vector2 raw) const {
    const float length = glm::length(raw);
    if (length <= deadZone || length <= 0) return {0, 0};
    // Square sticks report up to sqrt(2) in the corners: clamp before rescaling.
    const float clamped = std::min(length, 1.0f);
    const float scaled = deadZone < 1 ? (clamped - deadZone) / (1 - deadZone) : 0;
    return raw * (scaled / length);
}

}  // namespace platform
