/*
 * Moves and turns a rigid body once per physics step from whatever input the InputManager
 * currently holds. The movement direction drives the walking animation and the position. After
 * that the bomb flag picks one branch: the joystick aims the trajectory, or the input's aim turns
 * the body.
 */
#include "player/PlayerMovement.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"
#include "player/BaseInput.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "weapons/Trajectory.h"

void PlayerMovement::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("speed", speed);
    v("walkSpeed", walkSpeed);
    v("runSpeed", runSpeed);
    v("sprintSpeed", sprintSpeed);
    v("canThrowBomb", canThrowBomb);
    v("rb", rb);
    v("animator", animator);
    v("rotateJoystick", rotateJoystick);
    v("trajectory", trajectory);
}

void PlayerMovement::FixedUpdate() {
    BaseInput* source = InputManager::_instance ? InputManager::_instance->input.get() : nullptr;
    if (!source || !rb) return;
    const platform::Vector2 move = source->GetMovementDirection();
    const bool walking = move.x != 0 || move.y != 0;
    if (animator) animator->SetBool("IsWalking", walking);
    if (walking) {
        // Normalising drops the stick's tilt, so a half push walks as fast as a full one. The
        // walking test above matters here, because a zero vector has no direction to normalise.
        // With speed 6 and a 0.02 s step, the body moves 0.12 units.
        const platform::Vector3 step =
            glm::normalize(platform::Vector3(move.x, 0, move.y)) * (speed * platform::Time::fixedDeltaTime);
        rb->MovePosition(transform()->position() + step);
    }
    if (canThrowBomb) {
        if (trajectory && rotateJoystick) trajectory->Aim(rotateJoystick->Direction());
        // Leaving here keeps the body's rotation untouched while a throw is being aimed; walking
        // has already been applied.
        return;
    }
    const platform::Vector2 aim = source->GetAimDirection();
    if (aim.x != 0 && aim.y != 0)
        rb->MoveRotation(platform::math::Euler({0, std::atan2(aim.x, aim.y) * Player::kRadToDeg, 0}));
}
