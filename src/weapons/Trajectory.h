#pragma once
// Stand-alone arc preview (the rigid-body mover's): draws the throw arc to its marker and can
// launch a preview body along it.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Zintra::Weapon {

class Trajectory : public platform::Component {
    ZINTRA_COMPONENT(Trajectory)
public:
    platform::Ref<platform::Transform> targetObject;
    float launchAngle = 45;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Transform> trajectoryParent;
    platform::Vector3 throweVelocity{0, 0, 0};
    platform::Ref<platform::LineRenderer> _line;

    bool CalculateVelocity();
    static platform::Vector3 CalculatePosition(float elapsedTime, const platform::Vector3& startPos,
                                               const platform::Vector3& velocity);
    void ThrowBomb();
    // Aims the preview with a stick vector: shown and pointed while it is deflected, else hidden.
    void Aim(const platform::Vector2& v);

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Zintra::Weapon
