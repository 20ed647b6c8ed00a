#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/RuntimeState.h"

namespace platform {

// Shake of the camera: smooth noise on position (camera axes, world units) and rotation
// (degrees). Game code raises amplitudeGain to shake and sets it back to 0 to stop;
// frequencyGain speeds the shake up.
struct CameraNoise {
    float amplitudeGain = 0;
    float frequencyGain = 1;
    Vector3 positionAmplitude{0.25f, 0.25f, 0.1f};
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};
    float frequency = 8;  // base rate, lattice points per second
    int octaves = 3;
    void Fields(FieldVisitor& v) {
        v("amplitudeGain", amplitudeGain);
        v("frequencyGain", frequencyGain);
        v("positionAmplitude", positionAmplitude);
        v("rotationAmplitude", rotationAmplitude);
        v("frequency", frequency);
        v("octaves", octaves);
    }
};

// Follows a target from above and behind: the camera looks along `followAngle` (Euler degrees)
// at the target point (target + followOffset) from `cameraDistance` away, catching up with
// per-axis damping (seconds, in camera axes; 0 follows at once). A CameraConfiner on the same
// object keeps the camera inside its box; the noise stage then adds shake. Runs after LateUpdate.
class CameraRig : public Component {
    ZINTRA_COMPONENT(CameraRig)
public:
    Ref<Transform> follow;
    float cameraDistance = 14;
    Vector3 followOffset{0, 1, 0};
    Vector3 followAngle{55, 0, 0};
    Vector3 damping{0.5f, 0.5f, 0.5f};
    CameraNoise noise;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // One step of following and shaking (the render system calls it each frame).
    void Advance(float dt);
    // Jumps to the target's framing with no damping (after a teleport or a zone change).
    void SnapToTarget();
    // Where the rig would put the camera with no damping, confiner or shake.
    Vector3 DesiredPosition() const;
    Quaternion baseRotation() const { return math::Euler(followAngle); }
    // The damped, confined position before shake.
    Vector3 trackedPosition() const { return state_->tracked; }
    Vector3 shakeOffset() const { return state_->shakeOffset; }

private:
    struct State {
        Vector3 tracked{0, 0, 0};
        bool hasTracked = false;
        float noiseTime = 0;
        Vector3 shakeOffset{0, 0, 0};
        Vector3 shakeAngles{0, 0, 0};
    };
    void Shake(float dt);
    Vector3 Confined(const Vector3& p) const;

    RuntimeState<State> state_;
};

}  // namespace platform
