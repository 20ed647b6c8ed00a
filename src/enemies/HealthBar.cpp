/*
 * Scales a fill sprite from the width read in Awake and keeps the bar turned with the camera.
 * FaceCamera is static and caches the camera in the caller's reference, so EnemyHealth can share
 * it.
 */
#include "enemies/HealthBar.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

void HealthBar::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageFill", imageFill);
}

void HealthBar::Awake() {
    if (imageFill) fillWidth_ = imageFill->size.x;
}

void HealthBar::SetHealthBar(float value) {
    // Health below zero still shows an empty bar, never a reversed one.
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
    if (imageFill) imageFill->size.x = fillWidth_ * fillAmount_;
}

void HealthBar::LateUpdate() {
    FaceCamera(*transform(), target);
}

void HealthBar::FaceCamera(platform::Transform& self, platform::Ref<platform::Transform>& camera) {
    if (!camera) {
        if (platform::Camera* main = platform::Camera::main()) camera = main->transform();
        // With no main camera yet the turn is skipped and the lookup repeats on the next call.
        if (!camera) return;
    }
    self.LookAt(self.position() + camera->forward());
}
