#pragma once
#include "platform/physics/Collider.h"

namespace platform {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// The player's capsule mover. It is a Collider (GetComponent<Collider>() finds it, triggers report
// it as the other side, ray casts hit it), always solid and upright whatever the rotation; its
// capsule is radius/height/center, scaled by the transform. Move() sweeps the capsule through the
// solid colliders of the layers its own layer collides with: it climbs steps up to stepOffset,
// slides along walls, does not walk up slopes steeper than slopeLimit degrees and keeps skinWidth
// from every surface. Dynamic bodies do not stop it (it pushes them as a kinematic body).
class CharacterController : public Collider {
    ZINTRA_COMPONENT(CharacterController)
public:
    float radius = 0.5f;
    float height = 2;
    float stepOffset = 0.3f;
    float slopeLimit = 45;
    float skinWidth = 0.02f;

    CharacterController() = default;
    CharacterController(const CharacterController& other);  // configuration only

    void Fields(FieldVisitor& v) override;
    ColliderShape LocalShape() const override;

    // Moves by `motion` (world space, metres) as far as the world allows and reports what it touched.
    CollisionFlags Move(const Vector3& motion);
    // True when the last Move touched ground below.
    bool isGrounded() const { return grounded_; }
    // Distance actually moved by the last Move over that frame's delta time.
    Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

private:
    bool grounded_ = false;
    Vector3 velocity_{0, 0, 0};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace platform
