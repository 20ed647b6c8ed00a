/*
 * Turns the arrow about the vertical axis each frame from the positions of two objects, and
 * collapses the sprite when the component is disabled.
 */
#include "ui/views/ArrowTilingAnimation.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

void ArrowTilingAnimation::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("target", target);
    v("sprite", sprite);
    v("transformArrow", transformArrow);
}

void ArrowTilingAnimation::Update() {
    if (!target || !transformArrow) return;
    const platform::Vector3 d = transform()->position() - target->position();
    // Height is ignored: only x and z count. An offset of (1, 0, 0) gives atan2(1, 0), a yaw of 90
    // degrees.
    const float yaw = std::atan2(d.x, d.z) * platform::math::kRad2Deg;
    transformArrow->SetRotation(platform::math::Euler({0, yaw, 0}));
}

void ArrowTilingAnimation::OnDisable() {
    if (!sprite) return;
    sprite->transform()->SetLocalPosition({0, 0, 0});
    sprite->size = {0, 0};
}
