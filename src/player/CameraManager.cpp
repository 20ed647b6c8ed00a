/*
 * Points the scene's camera rig at a target, confines it to a box and shakes it by adding to the
 * rig's noise gains. Without a rig these calls leave the view alone. Each shake is a routine that
 * raises the gains through AddShake, waits, then lowers them through the same method, so the
 * pending totals hold what running pulses still owe.
 */
#include "player/CameraManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/CameraConfiner.h"
#include "platform/render/CameraRig.h"
#include "services/DesktopOptions.h"

CameraManager* CameraManager::_instance = nullptr;

void CameraManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_Camera", _Camera);
    v("shakeDuration", shakeDuration);
    v("shakeAmplitude", shakeAmplitude);
    v("shakeFrequency", shakeFrequency);
}

void CameraManager::Awake() {
    platform::ClaimInstance(_instance, this);
    // This points into the rig's own noise settings, so it must not be used once the rig is gone;
    // AddShake and ShakeCamera test _Camera first.
    _cameraNoise = _Camera ? &_Camera->noise : nullptr;
    if (!_Camera) platform::Log::Error("CameraManager : no camera rig configured");
}

void CameraManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

void CameraManager::SetCameraFollowTranform(platform::Transform* transformPlayer) {
    if (!_Camera) return;
    _Camera->follow = transformPlayer;
    // A new target (level start, rest area) is framed at once instead of panned to.
    if (transformPlayer) _Camera->SnapToTarget();
}

void CameraManager::SetCameraBoundVolume(platform::Collider* collider) {
    if (!_Camera || !collider) return;
    auto* confiner = _Camera->GetComponent<platform::CameraConfiner>();
    if (!confiner) confiner = _Camera->gameObject()->AddComponent<platform::CameraConfiner>();
    // The box is measured once, at this call. A collider that moves or grows later needs another
    // call.
    const platform::Bounds bounds = collider->WorldBounds();
    confiner->SetBox(bounds.center(), bounds.size());
}

void CameraManager::SetCameraDistance(float distance) {
    if (_Camera) _Camera->cameraDistance = distance;
}

platform::Transform* CameraManager::CameraTransform() const {
    return _Camera ? _Camera->transform() : nullptr;
}

void CameraManager::OnDisable() {
    // Adding the negated totals brings both pending values back to zero and removes the same
    // amounts from the rig's gains.
    AddShake(-pendingAmplitude_, -pendingFrequency_);
}

void CameraManager::AddShake(float amplitude, float frequency) {
    pendingAmplitude_ += amplitude;
    pendingFrequency_ += frequency;
    if (!_Camera || !_cameraNoise) return;
    _cameraNoise->amplitudeGain += amplitude;
    _cameraNoise->frequencyGain += frequency;
}

void CameraManager::ShakeCamera() {
    if (!_Camera || !_cameraNoise) return;
    // The player's shake strength scales how far the camera moves, not how long it shakes.
    const float strength = DesktopOptions::Current().gameplay.screenShake;
    if (strength <= 0) return;
    // At strength 0.5 the default amplitude of 1.5 becomes 0.75, while frequency and duration stay
    // as configured.
    StartRoutine(ShakePulse(shakeAmplitude * strength, shakeFrequency, shakeDuration));
}

platform::Routine CameraManager::ShakePulse(float amplitude, float frequency, float duration) {
    // Each pulse takes back exactly what it added, so overlapping pulses settle at rest.
    AddShake(amplitude, frequency);
    co_await platform::WaitForSeconds{duration};
    AddShake(-amplitude, -frequency);
}
