#pragma once
#include "platform/core/Math.h"

namespace platform {

// What a collider looks like in its object's local space, before the object's scale:
// the one description the collision world, the bounds and the navigation-mesh baker share.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                    // sphere, capsule
    float height = 2;                       // capsule: end to end, caps included
    int axis = 1;                           // capsule: 0 = X, 1 = Y, 2 = Z

    bool operator==(const ColliderShape&) const = default;

    // The same shape under a (lossy) scale: boxes stretch per axis; a sphere takes the largest
    // axis; a capsule's radius takes the largest of its two cross axes.
    ColliderShape Scaled(const Vector3& scale) const;
};

}  // namespace platform
