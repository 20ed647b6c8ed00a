#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace platform {

// The shapes of filled images, in the unit square (y up) of the image's rectangle.
// Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
class FillGeometry {
public:
    // The visible part of a horizontal or vertical fill.
    static UiRect Linear(bool horizontal, int origin, float amount);
    // The visible part of a radial fill as a fan around its first point (the centre); empty for 0.
    // The swept angle is amount x 360 degrees, starting at the middle of the origin's edge.
    static std::vector<Vector2> Radial360(int origin, bool clockwise, float amount);
    // Area of a polygon (shoelace formula, for checks).
    static float Area(const std::vector<Vector2>& polygon);
};

}  // namespace platform
