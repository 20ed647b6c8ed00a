/*
 * Gathers a subtree's colliders, drops those that can move or do not block, and turns the rest
 * into world-space boxes and cylinders. Collect asks Counts first and then calls Add, which does
 * no filtering itself.
 */
#include "platform/nav/NavSourceCollector.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

namespace platform {

NavSourceList NavSourceCollector::Collect(GameObject& root) {
    NavSourceList sources;
    for (Collider* c : root.GetComponentsInChildren<Collider>())
        if (Counts(*c)) Add(*c, sources);
    return sources;
}

bool NavSourceCollector::Counts(const Collider& c) {
    // Rigidbodies, characters and agents can move after the bake and would leave holes in the mesh
    // where they stood.
    return c.isActiveAndEnabled() && !c.isTrigger && !dynamic_cast<const CharacterController*>(&c) &&
           !c.attachedRigidbody() && !c.GetComponentInParent<NavMeshAgent>();
}

void NavSourceCollector::Add(const Collider& c, NavSourceList& out) {
    const Transform& t = *c.transform();
    const ColliderShape local = c.LocalShape();
    if (local.kind == ColliderShape::Kind::Box) {
        // The full matrix keeps rotation and any scale, sheared or not.
        out.push_back(
            NavSource::Box(glm::translate(t.localToWorldMatrix(), local.center), local.halfExtents));
        return;
    }
    // The size is scaled here and the centre goes through the transform, so the box at the end
    // takes only rotation and position; the full matrix would scale it twice.
    const ColliderShape shape = local.Scaled(t.lossyScale());
    const Vector3 center = t.TransformPoint(local.center);
    if (shape.kind == ColliderShape::Kind::Sphere) {
        out.push_back(NavSource::Cylinder(center, shape.radius, shape.radius * 2));
        return;
    }
    Vector3 axis(0);
    axis[shape.axis] = 1;
    const Vector3 worldAxis = t.rotation() * axis;
    // 0.7 is a tilt of about 45 degrees.
    if (std::abs(worldAxis.y) > 0.7f) {  // near upright: a cylinder is close and cheaper
        out.push_back(NavSource::Cylinder(center, shape.radius, shape.height));
        return;
    }
    // Radius 0.5 and height 2 along z give half extents (0.5, 0.5, 1).
    Vector3 half(shape.radius);
    half[shape.axis] = shape.height * 0.5f;
    Matrix4 placed = glm::mat4_cast(t.rotation());
    placed[3] = Vector4(center, 1);
    out.push_back(NavSource::Box(placed, half));
}

}  // namespace platform
