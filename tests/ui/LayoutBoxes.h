#pragma once
// Rectangles of laid-out widgets, for the layout tests that check screens a desktop player has:
// named boxes, containment and overlap with half a unit of slack (sharing an edge is not covering).
#include <ostream>
#include <sstream>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace zintra_test {

struct Screen {
    const char* name;
    platform::Vector2 size;
};

inline void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

struct Box {
    std::string name;
    platform::UiRect rect;
};

inline std::string Describe(const Box& b) {
    std::ostringstream s;
    s << b.name << " [" << b.rect.min.x << "," << b.rect.min.y << " .. " << b.rect.max.x << ","
      << b.rect.max.y << "]";
    return s.str();
}

inline bool Inside(const platform::UiRect& inner, const platform::UiRect& outer) {
    const float e = 0.5f;
    return inner.min.x >= outer.min.x - e && inner.min.y >= outer.min.y - e &&
           inner.max.x <= outer.max.x + e && inner.max.y <= outer.max.y + e;
}

inline bool Overlap(const platform::UiRect& a, const platform::UiRect& b) {
    const float e = 0.5f;
    return a.min.x < b.max.x - e && b.min.x < a.max.x - e && a.min.y < b.max.y - e && b.min.y < a.max.y - e;
}

}  // namespace zintra_test
