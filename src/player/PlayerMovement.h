#pragma once
// A rigid-body mover kept beside the capsule character; no template uses it. Each physics step it
// walks along the input's movement direction and turns to the aim, or previews a grenade arc.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Zintra::Weapon {
class Trajectory;
}

class PlayerMovement : public platform::Component {
    ZINTRA_COMPONENT(PlayerMovement)
public:
    float speed = 6;
    float walkSpeed = 2;
    float runSpeed = 5;
    float sprintSpeed = 8;
    bool canThrowBomb = false;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Joystick> rotateJoystick;
    platform::Ref<Zintra::Weapon::Trajectory> trajectory;

    void ChangeBombThrowState() { canThrowBomb = !canThrowBomb; }

    void Fields(platform::FieldVisitor& v) override;
    void FixedUpdate() override;
};
