#pragma once
// The game's handle on the scene's follow camera: what it follows, the volume it stays in, and
// short shake pulses that add up when they overlap.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class CameraManager : public platform::Component {
    ZINTRA_COMPONENT(CameraManager)
public:
    static CameraManager* _instance;

    platform::Ref<platform::CameraRig> _Camera;
    float shakeDuration = 0.35f;
    float shakeAmplitude = 1.5f;
    float shakeFrequency = 1.2f;
    platform::CameraNoise* _cameraNoise = nullptr;  // taken from _Camera on creation

    void SetCameraFollowTranform(platform::Transform* transformPlayer);
    void SetCameraBoundVolume(platform::Collider* collider);
    // The camera's framing distance (a defence level pulls it back to take in the structure).
    void SetCameraDistance(float distance);
    void ShakeCamera();
    // The camera's transform, which world-space bars and sprites turn toward (null without a camera).
    platform::Transform* CameraTransform() const;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Routine ShakePulse(float amplitude, float frequency, float duration);
    void AddShake(float amplitude, float frequency);

    // What running pulses have added, taken back if the manager stops before they end.
    float pendingAmplitude_ = 0;
    float pendingFrequency_ = 0;
};
