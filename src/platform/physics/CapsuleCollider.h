#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A capsule along the local X, Y or Z axis (direction 0, 1, 2); height is end to end.
class CapsuleCollider : public Collider {
    ZINTRA_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    void Fields(FieldVisitor& v) override;
    ColliderShape LocalShape() const override;
};

}  // namespace platform
