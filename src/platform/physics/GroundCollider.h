#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A static slab whose top face lies at the object's origin (plus center): the floor of a zone.
class GroundCollider : public Collider {
    ZINTRA_COMPONENT(GroundCollider)
public:
    Vector3 size{200, 1, 200};

    void Fields(FieldVisitor& v) override;
    ColliderShape LocalShape() const override;
};

}  // namespace platform
