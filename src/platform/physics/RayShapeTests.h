#pragma once
// Engine internal: exact ray tests against the primitive shapes colliders are built from, so ray
// queries need not run Bullet's iterative convex cast for every candidate the broadphase finds.
// Free of Bullet types, so checks can include it.
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace platform::detail {

// A shape where the collision world holds it: `basis` columns are its local axes in world space.
struct RayShape {
    enum class Kind { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    Vector3 position{0, 0, 0};
    glm::mat3 basis{1.0f};
    Vector3 halfExtents{0, 0, 0};  // box
    float radius = 0;              // sphere, capsule
    float halfHeight = 0;          // capsule: half the straight part between the cap centres
    int axis = 1;                  // capsule: local axis of the straight part
};

struct RayShapeHit {
    float fraction = 1;       // along from..to
    Vector3 normal{0, 0, 0};  // unit, on the side the segment comes from
};

// Where the segment from..to first enters `shape`, if it does so before `limit` (a fraction of the
// segment, at most 1). A segment that starts inside the shape does not hit it, as with Bullet's
// ray test.
bool IntersectRay(const RayShape& shape, const Vector3& from, const Vector3& to, float limit,
                  RayShapeHit& hit);

// For checks: the collision world's shape for `scaled` placed at (position, rotation), hit by the
// segment through IntersectRay (Exact) or through Bullet's own convex ray cast (Bullet).
bool ExactShapeRay(const ColliderShape& scaled, const Vector3& position, const Quaternion& rotation,
                   const Vector3& from, const Vector3& to, RayShapeHit& hit, float limit = 1);
bool BulletShapeRay(const ColliderShape& scaled, const Vector3& position, const Quaternion& rotation,
                    const Vector3& from, const Vector3& to, RayShapeHit& hit);

}  // namespace platform::detail
