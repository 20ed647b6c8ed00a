// Field lists and local shapes of the four plain colliders.
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("size", size);
}

ColliderShape BoxCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    // Taking the absolute value keeps the extents from going negative: a size of (-2, 4, 1) gives
    // (1, 2, 0.5).
    s.halfExtents = glm::abs(size) * 0.5f;
    return s;
}

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("radius", radius);
}

ColliderShape SphereCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = std::abs(radius);
    return s;
}

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
}

ColliderShape CapsuleCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = std::abs(radius);
    // Passed on whole, unlike the box sizes, which are halved.
    s.height = std::abs(height);
    // The axis picks one of three vector components, so a value outside 0..2 must not get through.
    // It falls back to Y and the shape stays usable.
    if (direction < 0 || direction > 2) {
        Log::WarnOnce("CapsuleCollider.direction",
                      "CapsuleCollider : direction must be 0, 1 or 2; using 1 (Y)");
        s.axis = 1;
    } else {
        s.axis = direction;
    }
    return s;
}

void GroundCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("size", size);
}

ColliderShape GroundCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = glm::abs(size) * 0.5f;
    // Lowers the box by half its thickness so that its top face, not its middle, lies at center.y.
    // With size.y = 2 and center.y = 0 the box spans -2 to 0. The half extents must be set first.
    s.center = center - Vector3(0, s.halfExtents.y, 0);
    return s;
}

}  // namespace platform
