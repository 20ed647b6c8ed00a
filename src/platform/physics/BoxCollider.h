/*
 * Adds a size to Collider and overrides its field visit and its local shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
    ZINTRA_COMPONENT(BoxCollider)
public:
    Vector3 size{1, 1, 1};

    void Fields(FieldVisitor& v) override;
    ColliderShape LocalShape() const override;
};

}  // namespace platform
