/*
 * Previews a throw: a stick vector turns the parent and slides the marker, then the arc to that
 * marker is solved and drawn. The solved velocity stays in throweVelocity, where ThrowBomb picks
 * it up, so a launch follows the last arc that could be solved.
 */
#include "weapons/Trajectory.h"

#include <cmath>

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "weapons/ThrowArc.h"

namespace Zintra::Weapon {

namespace {
constexpr int kArcPoints = 30;
// Relative to the body's own parent; both developer keys put the body here.
const platform::Vector3 kPreviewRest{0, 0.4f, 0};
}  // namespace

void Trajectory::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("targetObject", targetObject);
    v("launchAngle", launchAngle);
    v("rb", rb);
    v("trajectoryParent", trajectoryParent);
    v("_line", _line);
}

bool Trajectory::CalculateVelocity() {
    if (!trajectoryParent || !targetObject) return false;
    const float g = ThrowArc::CurrentGravityY();
    const platform::Vector3 start = trajectoryParent->position();
    auto arc = ThrowArc::Solve(start, trajectoryParent->rotation(), targetObject->position(), launchAngle, g);
    // An unreachable marker leaves the earlier velocity and the drawn line unchanged.
    if (!arc) return false;
    throweVelocity = arc->velocity;
    arc->Draw(_line.get(), start, g, kArcPoints);
    return true;
}

platform::Vector3 Trajectory::CalculatePosition(float elapsedTime, const platform::Vector3& startPos,
                                                const platform::Vector3& velocity) {
    return ThrowArc::Position(elapsedTime, startPos, velocity, ThrowArc::CurrentGravityY());
}

void Trajectory::ThrowBomb() {
    if (rb) rb->SetVelocity(throweVelocity);
}

void Trajectory::Aim(const platform::Vector2& v) {
    if (!trajectoryParent) return;
    const bool aiming = v.x != 0 && v.y != 0 && glm::length(v) >= 0.1f;
    trajectoryParent->gameObject()->SetActive(aiming);
    if (!aiming) return;
    // With x first, atan2 measures the yaw from forward z: (0.6, 0.8) turns the parent by about
    // 36.9 degrees.
    trajectoryParent->SetEulerAngles({0, glm::degrees(std::atan2(v.x, v.y)), 0});
    // Deflection sets the distance: a vector of length 1 puts the marker 5 units out, one of
    // length 0.5 puts it 2.5 out.
    if (targetObject) targetObject->SetLocalPosition({0, 0, glm::length(v) * 5});
    // Has to follow the two steps above, because the solve reads the parent's rotation and the
    // marker's position.
    CalculateVelocity();
}

void Trajectory::Update() {
    if (!rb) return;
    // Developer keys, with the developer tools only, and off the letters the player's keys use
    // (R reloads): F6 puts the preview body back, F7 launches it along the arc.
    if (Constants::isProductionBuild) return;
    if (platform::Input::GetKeyDown("F6")) {
        rb->gameObject()->SetActive(false);
        rb->transform()->SetLocalPosition(kPreviewRest);
    }
    if (platform::Input::GetKeyDown("F7")) {
        // Resetting first makes repeated launches start from the same spot; the body is active
        // before it receives its velocity.
        rb->transform()->SetLocalPosition(kPreviewRest);
        rb->gameObject()->SetActive(true);
        ThrowBomb();
    }
}

}  // namespace Zintra::Weapon
