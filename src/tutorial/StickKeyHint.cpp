/*
 * Each update lays this object over the stick's screen rectangle, then decides whether the key
 * picture shows. The picture needs two things at once: the PC scheme with the stick inactive, and
 * a reason to show, which is either the showWhile object or the tutorial ring aimed at this
 * transform.
 */
#include "tutorial/StickKeyHint.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "player/InputManager.h"
#include "tutorial/TutorialView.h"
#include "ui/views/GlobalUIManager.h"

void StickKeyHint::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("stick", stick);
    v("keys", keys);
    v("showWhile", showWhile);
}

bool StickKeyHint::keysShown() const {
    return keys && keys->activeSelf();
}

void StickKeyHint::OnEnable() {
    // Placement and visibility are settled on enabling, without waiting for the next update.
    Update();
}

void StickKeyHint::Update() {
    FollowStick();
    const bool show = StickPutAway() && Wanted();
    if (keys && keys->activeSelf() != show) keys->SetActive(show);
}

bool StickKeyHint::StickPutAway() const {
    return InputManager::IsPcScheme() && stick && !stick->gameObject()->activeInHierarchy();
}

bool StickKeyHint::Wanted() const {
    if (showWhile && showWhile->activeInHierarchy()) return true;
    const TutorialView* view = GlobalUIManager::Find<TutorialView>();
    // The ring counts only if it targets this very transform; one on the stick or on a child of
    // this object does not.
    return view && view->IsActive() && view->Data().showCircle &&
           view->Data().transformCircleTarget.get() == transform();
}

void StickKeyHint::FollowStick() {
    // A stick put away keeps its layout, so the keys stand where the player would find it.
    platform::RectTransform* self = platform::RectTransform::Of(gameObject());
    platform::Transform* up = transform()->parent();
    platform::RectTransform* parent = up ? platform::RectTransform::Of(up->gameObject()) : nullptr;
    platform::RectTransform* target = stick ? platform::RectTransform::Of(stick->gameObject()) : nullptr;
    if (!self || !parent || !target) return;
    const platform::UiRect r = target->screenRect();
    const auto centre = parent->ScreenToLocal(r.center());
    // With no local point for the centre, size and position both keep their last values.
    if (!centre) return;
    // The rectangle is in screen units and the size in local ones: 300 across at a scale of 1.5
    // becomes 200. The floor of 0.001 prevents a division by zero.
    const float scale = std::max(self->scaleFactor(), 1e-3f);
    self->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, r.size().x / scale);
    self->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, r.size().y / scale);
    self->PlacePivotAt(*centre);
}
