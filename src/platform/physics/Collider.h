#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class Rigidbody;
namespace detail {
struct PhysicsEntry;
class PhysicsScene;
}  // namespace detail

// A shape in the collision world. While the component is enabled and its object active it is part
// of the world's PhysicsWorld (none in the world: it stays out, with one warning); disabling,
// deactivating or destroying takes it out. The shape lives in the object's local space, offset by
// `center` and scaled by the transform's lossy scale; moving the transform moves the shape at the
// next step or query. Changing a field takes effect the same way.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0, 0, 0};

    Collider() = default;
    Collider(const Collider& other);  // configuration only: a copy starts outside the world
    ~Collider() override;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The local, unscaled shape (center included).
    virtual ColliderShape LocalShape() const = 0;
    // World-space axis-aligned bounds from the current transform.
    Bounds WorldBounds() const;
    // The body this collider moves with: a Rigidbody on its object or the nearest parent.
    Rigidbody* attachedRigidbody() const;
    // Whether the collider is in a collision world right now.
    bool isInWorld() const { return entry_ != nullptr; }

private:
    friend class detail::PhysicsScene;
    detail::PhysicsEntry* entry_ = nullptr;
    bool moved_ = false;  // its transform has moved while in the world: it counts as a mover
};

}  // namespace platform
