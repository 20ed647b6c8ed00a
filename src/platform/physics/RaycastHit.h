/*
 * Holds what a physics query reports about a hit, along with the choice of whether triggers count;
 * a default-made RaycastHit names no collider.
 */
#pragma once
#include <limits>

#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace platform
