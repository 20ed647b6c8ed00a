#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One vector primitive of an authored sprite, in the sprite's pixels (origin upper left, y down).
// Shapes are drawn in order; a `cut` shape erases what is under it (holes, key slots).
struct SpriteShape {
    enum class Kind { RoundRect, Circle, Ring, Polygon, Line };
    Kind kind = Kind::Circle;
    std::vector<Vector2> points;  // RoundRect: min, max; Circle/Ring: centre; Polygon: outline; Line: ends
    float radius = 0;             // corner radius, circle radius, ring outer radius
    float width = 0;              // ring and line thickness
    Vector2 arc{0, 360};          // ring: degrees covered, clockwise from the top (may start below 0)
    Color color{1, 1, 1, 1};
    bool cut = false;

    // Signed distance in pixels from `p` to the outline (negative inside).
    float Distance(Vector2 p) const;
    // Draws onto straight-alpha RGBA floats of a w x h sprite, anti-aliased over one pixel.
    void Draw(int w, int h, std::vector<float>& rgba) const;
    // The box outside which the shape covers no pixel.
    void Bounds(Vector2& min, Vector2& max) const;
};

}  // namespace platform
