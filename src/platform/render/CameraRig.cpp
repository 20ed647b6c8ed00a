/*
 * Moves a camera after its target in two stages: a tracked position that is damped and confined,
 * and a shake laid over it. Advance updates the tracked position first, then the noise, and writes
 * their sum to the transform. The shake is never stored in the tracked position, so it cannot
 * build up from frame to frame or feed the damping.
 */
#include "platform/render/CameraRig.h"

#include <cmath>

#include "platform/render/CameraConfiner.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SmoothNoise.h"

namespace platform {

namespace {
// Damping is the time to close 99% of a gap: exp(-ln(100)) = 0.01.
constexpr float kLn100 = 4.60517f;

// The share of a gap to close in dt. With damping 0.5, a step of 0.25 s gives 1 - 0.1 = 0.9; two
// such steps leave 0.1 * 0.1 = 0.01, the same as one step of 0.5 s.
float Catch(float damping, float dt) {
    return damping <= 0 ? 1.0f : 1.0f - std::exp(-kLn100 * dt / damping);
}
}  // namespace

void CameraRig::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("follow", follow);
    v("cameraDistance", cameraDistance);
    v("followOffset", followOffset);
    v("followAngle", followAngle);
    v("damping", damping);
    v("noise", noise);
}

void CameraRig::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void CameraRig::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

Vector3 CameraRig::DesiredPosition() const {
    const Vector3 target = follow ? follow->position() + followOffset : transform()->position();
    return target - baseRotation() * math::Forward() * cameraDistance;
}

Vector3 CameraRig::Confined(const Vector3& p) const {
    const auto* confiner = GetComponent<CameraConfiner>();
    return confiner && confiner->enabled() ? confiner->Confine(p) : p;
}

void CameraRig::SnapToTarget() {
    state_->tracked = Confined(DesiredPosition());
    state_->hasTracked = true;
}

void CameraRig::Advance(float dt) {
    State& s = *state_;
    if (follow) {
        if (!s.hasTracked) {
            SnapToTarget();
        } else {
            const Quaternion rotation = baseRotation();
            const Vector3 gap = glm::inverse(rotation) * (DesiredPosition() - s.tracked);
            const Vector3 step{gap.x * Catch(damping.x, dt), gap.y * Catch(damping.y, dt),
                               gap.z * Catch(damping.z, dt)};
            // Confining the stored position, not just the output, leaves no hidden overshoot to
            // undo when the target turns back.
            s.tracked = Confined(s.tracked + rotation * step);
        }
    } else {
        // No target: hold the pose the camera has (still confined), so shake works on its own.
        if (!s.hasTracked) s.tracked = transform()->position();
        s.hasTracked = true;
        s.tracked = Confined(s.tracked);
    }
    Shake(dt);
    const Quaternion rotation = baseRotation() * math::Euler(s.shakeAngles);
    transform()->SetPositionAndRotation(s.tracked + baseRotation() * s.shakeOffset, rotation);
}

void CameraRig::Shake(float dt) {
    State& s = *state_;
    // Time also runs while the gain is 0. Scaling the step rather than the total lets
    // frequencyGain change without a jump in the noise.
    s.noiseTime += dt * noise.frequency * noise.frequencyGain;
    const float gain = noise.amplitudeGain;
    if (gain == 0) {
        s.shakeOffset = s.shakeAngles = Vector3(0, 0, 0);
        return;
    }
    auto axis = [&](std::uint32_t seed) {
        return SmoothNoise::Sample(s.noiseTime, seed, noise.octaves) * gain;
    };
    s.shakeOffset = Vector3(axis(1), axis(2), axis(3)) * noise.positionAmplitude;
    s.shakeAngles = Vector3(axis(4), axis(5), axis(6)) * noise.rotationAmplitude;
}

}  // namespace platform
