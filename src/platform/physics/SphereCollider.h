/*
 * Declares a ball-shaped collider that supplies its own field list and local shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
    ZINTRA_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    void Fields(FieldVisitor& v) override;
    ColliderShape LocalShape() const override;
};

}  // namespace platform
