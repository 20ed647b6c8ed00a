/*
 * Holds two corners and answers containment, overlap and closest point questions axis by axis,
 * assuming min does not exceed max.
 */
#pragma once
#include "platform/core/Math.h"

namespace platform {

// A world-space axis-aligned box.
struct Bounds {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, min, max); }
    bool Contains(const Vector3& p) const {
        return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThanEqual(p, max));
    }
    // Touching counts: [0, 1] and [1, 2] intersect on that axis.
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
    }
};

}  // namespace platform
