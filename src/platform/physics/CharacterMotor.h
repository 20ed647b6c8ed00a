#pragma once
// Engine internal: the sweep-and-slide walk of CharacterController.
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"

namespace platform::detail {

// Moves one character's capsule in three passes per chunk of motion: up by the step offset, along
// the ground sliding on what it meets (walls only turn the motion, they never lift it), then down
// again onto what lies below. A pass that lands on ground too steep to stand on is done again
// without the lift, which is what keeps steep slopes and high steps out of reach.
class CharacterMotor {
public:
    struct Settings {
        float stepOffset = 0.3f;
        float slopeLimit = 45;
        float skin = 0.02f;
        bool wasGrounded = false;
    };
    CharacterMotor(PhysicsScene& scene, const PhysicsEntry& self, const Settings& settings);

    // New capsule center after moving from `center` by `motion`.
    Vector3 Move(Vector3 center, const Vector3& motion, CollisionFlags& flags);

private:
    struct Pass {
        Vector3 p;
        CollisionFlags flags = CollisionFlags::None;
        bool rejected = false;
    };
    Pass Run(const Vector3& start, const Vector3& side, float vertical, float lift) const;
    bool SweepBy(Vector3& p, const Vector3& delta, SweepHit* hit) const;
    void Slide(Vector3& p, const Vector3& side, CollisionFlags& flags) const;
    bool Walkable(const SweepHit& hit) const;
    Vector3 Depenetrate(Vector3 p) const;

    PhysicsScene& scene_;
    const btConvexShape& shape_;
    QueryFilter filter_;
    Settings s_;
    float cosLimit_;
    float bottom_ = 0;  // from the capsule's center down to its lowest point
};

}  // namespace platform::detail
