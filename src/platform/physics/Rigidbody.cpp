/*
 * Holds a body's settings and passes game code's requests on to Bullet. Velocity changes reach the
 * Bullet body at once when there is one, while forces, torques and move targets gather in fields
 * for the physics scene to apply at the next step. Without a body the velocity accessors fall back
 * to the stored values.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// body_, registered_ and the pending motion keep their defaults, so a copy never points at the
// original's physics entry.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass(o.mass),
      drag(o.drag),
      angularDrag(o.angularDrag),
      useGravity(o.useGravity),
      isKinematic(o.isKinematic),
      freezeRotation(o.freezeRotation) {}

void Rigidbody::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("mass", mass);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
    v("freezeRotation", freezeRotation);
}

void Rigidbody::OnEnable() {
    World* world = gameObject()->world();
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    if (!physics) {
        Log::WarnOnce("Rigidbody.noPhysicsWorld",
                      "Rigidbody : the world has no PhysicsWorld; the body is not simulated");
        return;
    }
    physics->scene().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    World* world = gameObject()->world();
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    // The registered_ test keeps removal paired with registration.
    if (physics && registered_) physics->scene().RemoveRigidbody(*this);
}

namespace {
// Both the entry and its rigid body may be null; callers need to test only this one result.
btRigidBody* BodyOf(detail::PhysicsEntry* e) {
    return e ? e->rigid() : nullptr;
}
}  // namespace

Vector3 Rigidbody::velocity() const {
    const btRigidBody* b = BodyOf(body_);
    return b ? detail::FromBt(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    if (btRigidBody* b = BodyOf(body_)) {
        b->setLinearVelocity(detail::ToBt(v));
        // Bullet does not integrate a sleeping body, so without waking it the new velocity would
        // not move it.
        b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = BodyOf(body_);
    return b ? detail::FromBt(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (btRigidBody* b = BodyOf(body_)) {
        b->setAngularVelocity(detail::ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            // Stored as a force, so mass is multiplied in: 3 on a mass of 2 adds a force of 6.
            force_ += f * effectiveMass();
            break;
        case ForceMode::Impulse:
            // An impulse of 6 on a mass of 2 adds 3 to the velocity. effectiveMass has a floor of
            // 1e-6, which keeps a zero mass from dividing by zero.
            SetVelocity(velocity() + f / effectiveMass());
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + f);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        torque_ += mode == ForceMode::Acceleration ? t * effectiveMass() : t;
        return;
    }
    // Impulses turn the body through its inertia; without a body, treat it as a unit sphere of inertia.
    if (btRigidBody* b = BodyOf(body_)) {
        // The world-space inverse inertia makes the same impulse turn the body differently about
        // each axis; VelocityChange skips it and adds `t` as it is.
        const btVector3 dw =
            mode == ForceMode::Impulse ? b->getInvInertiaTensorWorld() * detail::ToBt(t) : detail::ToBt(t);
        SetAngularVelocity(angularVelocity() + detail::FromBt(dw));
    } else {
        SetAngularVelocity(angularVelocity() + (mode == ForceMode::Impulse ? t / effectiveMass() : t));
    }
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Only recorded here, so of several calls before a step the last one wins.
    movePosition_ = position;
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
    moveRotation_ = rotation;
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* b = BodyOf(body_);
    // Without a body the answer is false, not asleep.
    return b && !b->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = BodyOf(body_)) b->activate(true);
}

}  // namespace platform
