/*
 * Moves a character by handing the motion to a CharacterMotor, then applies the resulting offset
 * to the transform and updates the physics scene. What the move touched is kept as state:
 * grounded_ from one Move is an input of the next.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterMotor.h"

namespace platform {

// Grounding, velocity and flags stay at their defaults, so a copy starts as if it had never moved.
CharacterController::CharacterController(const CharacterController& o)
    : Collider(o),
      radius(o.radius),
      height(o.height),
      stepOffset(o.stepOffset),
      slopeLimit(o.slopeLimit),
      skinWidth(o.skinWidth) {}

void CharacterController::Fields(FieldVisitor& v) {
    Component::Fields(v);  // always solid: no isTrigger field
    v("center", center);
    v("radius", radius);
    v("height", height);
    v("stepOffset", stepOffset);
    v("slopeLimit", slopeLimit);
    v("skinWidth", skinWidth);
}

ColliderShape CharacterController::LocalShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = std::abs(radius);
    s.height = std::abs(height);
    s.axis = 1;
    return s;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    detail::PhysicsEntry* e = detail::PhysicsScene::EntryOf(*this);
    if (!e || !isActiveAndEnabled()) {
        Log::WarnOnce("CharacterController.inactive",
                      "CharacterController : Move on a disabled controller or one outside a physics world "
                      "does nothing");
        // The state of the last Move stays as it was.
        return CollisionFlags::None;
    }
    detail::PhysicsScene& scene = *e->scene;
    scene.SyncIfStale();
    const Vector3 start = e->Center();
    CollisionFlags flags = CollisionFlags::None;
    detail::CharacterMotor motor(scene, *e, {stepOffset, slopeLimit, skinWidth, grounded_});
    // Only the difference of centres is used, so an offset centre does not shift the transform.
    const Vector3 delta = motor.Move(start, motion, flags) - start;
    transform()->SetPosition(transform()->position() + delta);
    scene.PlaceCharacter(*e);
    grounded_ = HasFlag(flags, CollisionFlags::Below);
    flags_ = flags;
    // 0.1 m in 0.02 s gives 5 m/s; a frame with no elapsed time gives zero instead of a division
    // by zero.
    velocity_ = Time::deltaTime > 0 ? delta / Time::deltaTime : Vector3(0);
    return flags;
}

}  // namespace platform
