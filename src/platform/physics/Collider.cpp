/*
 * Ties a collider's enabled state to its place in the physics scene and works out its world
 * bounds. OnEnable looks up the world's PhysicsWorld and joins its scene; OnDisable and the
 * destructor both leave through entry_, which is null outside a scene, so leaving twice does
 * nothing. WorldBounds takes the shape LocalShape gives, sizes it with ColliderShape::Scaled and
 * boxes the rotated result.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// entry_ and moved_ keep their defaults: with a copied entry_, destroying the copy would call
// Remove on an entry that belongs to the original.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() {
    // Normally gone already (OnDisable); a collider freed any other way must not leave a dangling entry.
    if (entry_) entry_->scene->Remove(*this);
}

void Collider::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("isTrigger", isTrigger);
    v("center", center);
}

void Collider::OnEnable() {
    World* world = gameObject()->world();
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    if (!physics) {
        Log::WarnOnce("Collider.noPhysicsWorld",
                      "Collider : the world has no PhysicsWorld; colliders stay out of collisions");
        return;
    }
    physics->scene().Add(*this);
}

void Collider::OnDisable() {
    if (entry_) entry_->scene->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    const Matrix4& m = transform()->localToWorldMatrix();
    // Column lengths carry no sign, so a mirrored axis keeps its flip in rot instead of in the
    // scale.
    const Vector3 scale{glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
    const ColliderShape s = LocalShape().Scaled(scale);
    glm::mat3 rot(1.0f);
    // An axis scaled to zero gets a zero column rather than a division by zero.
    for (int i = 0; i < 3; ++i) rot[i] = scale[i] > 1e-12f ? Vector3(m[i]) / scale[i] : Vector3(0);
    const bool upright = std::string_view(TypeName()) == "CharacterController";
    if (upright) rot = glm::mat3(1.0f);
    const Vector3 c = upright ? Vector3(m[3]) + s.center : Vector3(m[3]) + rot * s.center;
    Vector3 extent(s.radius);
    if (s.kind == ColliderShape::Kind::Box) {
        // Absolute entries add up each local axis's reach along a world axis: half extents (2, 1,
        // 1) turned 90 degrees about Y give (1, 1, 2).
        const glm::mat3 a{glm::abs(rot[0]), glm::abs(rot[1]), glm::abs(rot[2])};
        extent = a * s.halfExtents;
    } else if (s.kind == ColliderShape::Kind::Capsule) {
        // Half the straight part between the caps: height 2 and radius 0.5 leave 0.5, so an
        // upright capsule reaches 1 up and down. A capsule shorter than its two caps counts as a
        // sphere.
        const float half = std::max(s.height * 0.5f - s.radius, 0.0f);
        extent = glm::abs(rot[s.axis]) * half + Vector3(s.radius);
    }
    return {c - extent, c + extent};
}

ColliderShape ColliderShape::Scaled(const Vector3& scale) const {
    const Vector3 a = glm::abs(scale);
    ColliderShape s = *this;
    // The center takes the signed scale, so mirroring moves it to the other side, while sizes use
    // the absolute one and stay positive.
    s.center = center * scale;
    switch (kind) {
        case Kind::Box:
            s.halfExtents = halfExtents * a;
            break;
        case Kind::Sphere:
            s.radius = radius * std::max({a.x, a.y, a.z});
            break;
        case Kind::Capsule: {
            // The two axes across the capsule. With axis 1 and scale (2, 3, 1), radius 0.5 becomes
            // 1 and height 2 becomes 6.
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            s.radius = radius * std::max(a[u], a[w]);
            s.height = height * a[axis];
            break;
        }
    }
    return s;
}

Rigidbody* Collision::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace platform
