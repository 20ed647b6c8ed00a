#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One piece of static world geometry the baker voxelises, in world space. The baker knows
// nothing of colliders: NavSourceCollector turns a zone's colliders into these.
struct NavSource {
    enum class Shape { Box, Cylinder };
    Shape shape = Shape::Box;
    // Box: the unit cube [-1, 1]^3 scaled by halfExtents, then placed by `world` (any affine matrix).
    Matrix4 world{1.0f};
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    // Cylinder: upright, `center` at mid height.
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 1;

    static NavSource Box(const Matrix4& world, const Vector3& halfExtents) {
        NavSource s;
        s.world = world;
        s.halfExtents = halfExtents;
        return s;
    }
    static NavSource AxisBox(const Vector3& center, const Vector3& halfExtents) {
        Matrix4 m(1.0f);
        m[3] = Vector4(center, 1);
        return Box(m, halfExtents);
    }
    // A floor slab of `size` whose top face is at `topCenter`.
    static NavSource Slab(const Vector3& topCenter, const Vector3& size) {
        return AxisBox(topCenter - Vector3(0, size.y * 0.5f, 0), size * 0.5f);
    }
    static NavSource Cylinder(const Vector3& center, float radius, float height) {
        NavSource s;
        s.shape = Shape::Cylinder;
        s.center = center;
        s.radius = radius;
        s.height = height;
        return s;
    }
};

using NavSourceList = std::vector<NavSource>;

}  // namespace platform
