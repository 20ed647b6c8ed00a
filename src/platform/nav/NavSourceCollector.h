#pragma once
#include "platform/nav/NavSource.h"

namespace platform {

class Collider;
class GameObject;

// Turns the static colliders of a zone's subtree into bake sources. A collider counts when it
// is enabled, its object active, it is not a trigger, and nothing moves it: no Rigidbody on it
// or above it, not a CharacterController, no NavMeshAgent on its object or above it.
class NavSourceCollector {
public:
    static NavSourceList Collect(GameObject& root);
    static bool Counts(const Collider& collider);
    // Appends the collider's shape in world space (boxes stay boxes, upright capsules and
    // spheres become cylinders, lying capsules become boxes).
    static void Add(const Collider& collider, NavSourceList& out);
};

}  // namespace platform
