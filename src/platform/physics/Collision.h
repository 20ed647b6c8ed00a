#pragma once
#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;

// A new contact between two solid colliders, as seen by one side of it.
struct Collision {
    Collider* collider = nullptr;       // the other side
    Vector3 point{0, 0, 0};             // deepest contact point, world space
    Vector3 normal{0, 0, 0};            // from the other collider towards this one
    Vector3 relativeVelocity{0, 0, 0};  // the other's velocity minus this one's, just before impact

    Rigidbody* rigidbody() const;  // the other side's body, if any
};

}  // namespace platform
