#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned rectangle by its corners (min at the lower left in canvas units, y up; in screen
// pixels min is the upper left, y down).
struct UiRect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    static UiRect FromSize(Vector2 origin, Vector2 size) { return {origin, origin + size}; }
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UiRect Intersect(const UiRect& o) const {
        UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace platform
