/*
 * Works out which part of an image a partial fill leaves visible, in unit-square coordinates that
 * a caller such as Image maps onto its own rectangle and texture. Straight fills give a
 * sub-rectangle. Radial fills give a centre point followed by points on the square's edge, in
 * sweep order.
 */
#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the unit square.
Vector2 Boundary(float degrees) {
    const float a = degrees * kPi / 180.0f;
    const Vector2 dir(std::cos(a), std::sin(a));
    // Dividing by the larger component puts that axis exactly on the edge: at 45 degrees both are
    // about 0.707, so t is about 0.707 and the point is (1, 1).
    const float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return Vector2(0.5f, 0.5f) + dir * t;
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

UiRect FillGeometry::Linear(bool horizontal, int origin, float amount) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    UiRect r{{0, 0}, {1, 1}};
    const int axis = horizontal ? 0 : 1;
    // Only one side moves: origin 1 with amount 0.25 sets min to 0.75, which keeps the last
    // quarter.
    if (origin == 0)
        r.max[axis] = a;
    else
        r.min[axis] = 1 - a;
    return r;
}

std::vector<Vector2> FillGeometry::Radial360(int origin, bool clockwise, float amount) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    if (a <= 0) return {};
    static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = a * 360.0f;
    // Corners swept on the way, by how far along the sweep they come.
    std::vector<float> corners;
    // From the bottom (270), clockwise with amount 0.5, the corners lie 45, 135, 225 and 315
    // along; the sweep of 180 keeps the first two. The strict bounds avoid repeating the start or
    // end point.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float along = Wrap(dir * (corner - start));
        if (along > 0 && along < sweep) corners.push_back(along);
    }
    std::sort(corners.begin(), corners.end());
    std::vector<Vector2> out{{0.5f, 0.5f}, Boundary(start)};
    for (float along : corners) out.push_back(Boundary(start + dir * along));
    out.push_back(Boundary(start + dir * sweep));
    return out;
}

float FillGeometry::Area(const std::vector<Vector2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

}  // namespace platform
