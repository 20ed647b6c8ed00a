/*
 * Keeps the shadow under its body. Start records both rest scales, and LateUpdate copies the
 * body's x and z and its relative size after the frame's Update calls have moved it.
 */
#include "enemies/ContactShadow.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

void ContactShadow::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("body", body);
}

void ContactShadow::Start() {
    restScale_ = transform()->localScale();
    // This value is a divisor later, so a zero or negative scale leaves the default of 1.
    if (body && body->transform()->localScale().x > 0) restBodyScale_ = body->transform()->localScale().x;
}

void ContactShadow::LateUpdate() {
    const bool show = body && body->activeInHierarchy();
    if (show != shown_) ShowRenderers(show);
    if (!show) return;
    const platform::Transform* b = body->transform();
    platform::Transform* t = transform();
    const platform::Vector3 at = b->position();
    t->SetPosition({at.x, t->position().y, at.z});
    // A body that rested at 2 and is now at 1 gives 0.5, which halves the shadow's width and
    // depth.
    const float shrink = b->localScale().x / restBodyScale_;
    t->SetLocalScale({restScale_.x * shrink, restScale_.y, restScale_.z * shrink});
}

void ContactShadow::ShowRenderers(bool show) {
    shown_ = show;
    // Only the renderers are switched, because deactivating the object would also stop LateUpdate
    // and the shadow could not come back.
    for (auto* r : GetComponentsInChildren<platform::MeshRenderer>(true)) r->SetEnabled(show);
}
