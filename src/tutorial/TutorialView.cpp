/*
 * Applies one TutorialViewData to the overlay and keeps it on its targets. Show stores the data,
 * lays it out through SetView and then activates the view; from there LateUpdate repeats
 * FollowTargets and UpdateSpotlight from the stored copy, so moved or vanished targets are noticed
 * without another Show. Both texts go through Type, and the prompt is started from the message's
 * completion callback. Hide and OnDisable both drop the spotlight, so a lifted widget does not
 * outlast the overlay.
 */
#include "tutorial/TutorialView.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/gameplay/TextWriterManager.h"

using platform::RectTransform;

// Only what a scene configures is visited; the step's data, the click action, the writer and the
// spotlight are runtime state.
void TutorialView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("imageBg", imageBg);
    v("animChar", animChar);
    v("goMsg", goMsg);
    v("textMsg", textMsg);
    v("textTapHereTapToContinue", textTapHereTapToContinue);
    v("msgPosBottom", msgPosBottom);
    v("msgPosCenter", msgPosCenter);
    v("goCircle", goCircle);
    v("goArrow", goArrow);
    v("goHand", goHand);
    v("curveBlink", curveBlink);
}

void TutorialView::Show(const TutorialViewData& viewData, std::function<void()> circleAction) {
    // Stored before SetView runs, because FollowTargets and UpdateSpotlight read the member, not
    // SetView's argument.
    data = viewData;
    actionCircleClick = std::move(circleAction);
    SetView(data);
    BaseView::Show();
    if (animChar) animChar->Play("TutorialChar");
}

void TutorialView::Hide() {
    spotlight_.Drop();
    BaseView::Hide();
    if (textMsg) {
        // The writer goes before the text is cleared; one still typing could otherwise fill the
        // label again.
        TextWriterManager::RemoveWriter_Static(textMsg.get());
        textMsg->text.clear();
    }
    if (textTapHereTapToContinue) {
        TextWriterManager::RemoveWriter_Static(textTapHereTapToContinue.get());
        textTapHereTapToContinue->text.clear();
    }
    textWriterSingle = nullptr;
}

void TutorialView::Type(platform::Text* label, const std::string& value, std::function<void()> onDone) {
    // Holds just the latest writer: when the prompt starts typing, it replaces the message's.
    textWriterSingle =
        TextWriterManager::AddWriter_Static(label, value, kTimePerCharacter, true, true, std::move(onDone));
    if (textWriterSingle) return;
    // No typewriter in this scene: the text shows at once.
    label->text = value;
    if (onDone) onDone();
}

// Moves the box to an anchor's place by copying anchors, pivot and offset. The size is left alone,
// so the box keeps its own, and a missing object or one without a RectTransform changes nothing.
static void CopyPlace(platform::GameObject* box, platform::Transform* anchor) {
    RectTransform* to = box ? RectTransform::Of(box) : nullptr;
    RectTransform* from = anchor ? RectTransform::Of(anchor->gameObject()) : nullptr;
    if (!to || !from) return;
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->pivot = from->pivot;
    to->anchoredPosition = from->anchoredPosition;
}

void TutorialView::SetView(const TutorialViewData& d) {
    if (imageBg) imageBg->SetEnabled(d.showBg);
    if (d.showMsg && textMsg) {
        // Empties the last step's prompt, which would otherwise stand under the new message while
        // that is still being typed.
        if (textTapHereTapToContinue) textTapHereTapToContinue->text.clear();
        Type(textMsg.get(), d.msgTerm, [this] { AnimateTapHereToContinue(); });
        CopyPlace(goMsg.get(),
                  (d.msgPosition == TutorialMsgPosition::Center ? msgPosCenter : msgPosBottom).get());
    }
    if (textTapHereTapToContinue) textTapHereTapToContinue->gameObject()->SetActive(d.showTapToContinue);
    if (goMsg) goMsg->SetActive(d.showMsg);
    if (goCircle) {
        // A local scale on top of the size FollowTargets gives the ring, so the two multiply.
        if (d.showCircle) goCircle->transform()->SetLocalScale(d.circleScale);
        goCircle->SetActive(d.showCircle);
    }
    if (goArrow) {
        if (d.showArrow)
            goArrow->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(d.arrowDirection)});
        goArrow->SetActive(d.showArrow);
    }
    if (goHand) goHand->SetActive(d.showHand);
    // Placed at once, not first in the next LateUpdate, so the items do not appear at the previous
    // step's targets.
    FollowTargets();
    UpdateSpotlight();
}

void TutorialView::OnDisable() {
    BaseView::OnDisable();
    spotlight_.Drop();
}

// Searches the object itself and then its children, depth first, and stops at the first Graphic
// found.
static bool DrawsSomething(const platform::GameObject& go) {
    if (go.GetComponent<platform::Graphic>()) return true;
    for (const auto& child : go.children())
        if (DrawsSomething(*child)) return true;
    return false;
}

// Decides afresh on every call which widget is lifted, so a change in the data, the target or the
// view's own state needs no separate notice. When Show calls it through SetView the view may still
// be inactive; the lift then comes with a later LateUpdate.
void TutorialView::UpdateSpotlight() {
    platform::GameObject* widget = nullptr;
    // Lifting needs the dimmed background, the ring and a living target that is a UI element. A
    // world object fails the last test and ends in Drop below.
    if (data.showBg && data.showCircle && data.transformCircleTarget &&
        RectTransform::Of(data.transformCircleTarget->gameObject()))
        widget = data.transformCircleTarget->gameObject();
    // A stand-in with nothing to draw (a spot placed over a widget) lifts the widget it stands on.
    if (widget && !DrawsSomething(*widget) && widget->parent() && RectTransform::Of(widget->parent()))
        widget = widget->parent();
    const RectTransform* own = RectTransform::Of(gameObject());
    const platform::Canvas* canvas = own ? own->rootCanvas() : nullptr;
    if (!widget || !canvas || !isActiveAndEnabled()) return spotlight_.Drop();
    // Passes the overlay's own sorting order together with the message, ring, arrow and hand, the
    // parts that have to stay visible along with the lifted widget.
    spotlight_.Lift(widget, canvas->effectiveSortingOrder(),
                    {goMsg.get(), goCircle.get(), goArrow.get(), goHand.get()});
}

void TutorialView::AnimateTapHereToContinue() {
    if (!textTapHereTapToContinue) return;
    Type(textTapHereTapToContinue.get(), kTapToContinue, nullptr);
}

void TutorialView::StartTextBlinkEffect() {
    if (!textTapHereTapToContinue || !isActiveAndEnabled()) return;
    // A blink still running is stopped first, or two routines would write the same alpha in turn.
    StopRoutine(blink_);
    blink_ = StartRoutine(Blink());
}

// Runs the curve once in a quarter of a second of unscaled time, so it also plays while the game
// is paused. With frames of 0.1 s, t goes 0.4, 0.8, then 1.2 cut to 1; the cut makes the curve's
// end value the alpha that remains.
platform::Routine TutorialView::Blink() {
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + platform::Time::unscaledDeltaTime * 4);
        // Tested on every pass because the label may be destroyed between frames.
        if (textTapHereTapToContinue) textTapHereTapToContinue->color.a = curveBlink.Evaluate(t);
        co_await platform::NextFrame{};
    }
}

void TutorialView::OnCircleClick() {
    if (actionCircleClick) actionCircleClick();
}

void TutorialView::OnTapHereToContinueClick() {
    if (TutorialManager::instance) TutorialManager::instance->CompleteCurrentTutorialStep();
}

void TutorialView::LateUpdate() {
    FollowTargets();
    // The ringed widget may have gone (its screen closed) or the view been shown meanwhile.
    UpdateSpotlight();
}

// Each item moves only when its flag, its target and its object are all there; otherwise it stays
// where it was.
void TutorialView::FollowTargets() {
    if (data.showCircle && data.transformCircleTarget && goCircle) {
        const platform::Vector2 size = PlaceOn(goCircle.get(), data.transformCircleTarget.get());
        if (RectTransform* ring = RectTransform::Of(goCircle.get())) {
            // PlaceOn gives zero in both directions for a world point, and also when it could not
            // place the ring; both get the fixed world size.
            const bool widget = size.x > 0 || size.y > 0;
            // Width and height are bounded separately: a 200 by 40 widget gives 244 by 84 with the
            // margin, and then 244 by 96.
            ring->sizeDelta =
                widget ? glm::max(size + platform::Vector2(kRingMargin), platform::Vector2(kMinRingSize))
                       : platform::Vector2(kWorldRingSize);
        }
    }
    // The hand shares the ring's target and follows it even when the ring is not shown; the arrow
    // has a target of its own.
    if (data.showHand && data.transformCircleTarget && goHand)
        PlaceOn(goHand.get(), data.transformCircleTarget.get());
    if (data.showArrow && data.transformArrowTarget && goArrow)
        PlaceOn(goArrow.get(), data.transformArrowTarget.get());
}

// Works in screen pixels first, then converts to the parent's local space, so the target may sit
// under another canvas or in the world. An item without a RectTransform parent is not moved.
platform::Vector2 TutorialView::PlaceOn(platform::GameObject* item, platform::Transform* target) const {
    RectTransform* rt = RectTransform::Of(item);
    RectTransform* parent = rt && item->transform()->parent()
                                ? RectTransform::Of(item->transform()->parent()->gameObject())
                                : nullptr;
    if (!rt || !parent) return {0, 0};
    platform::Vector2 screen;
    platform::Vector2 size{0, 0};
    if (RectTransform* widget = RectTransform::Of(target->gameObject())) {
        const platform::UiRect r = widget->screenRect();
        screen = (r.min + r.max) * 0.5f;
        // Turns pixels into the parent's units: 300 pixels at a scale factor of 1.5 are 200 units.
        // The lower bound avoids a division by zero.
        const float scale = std::max(parent->scaleFactor(), 1e-3f);
        size = r.size() / scale;
    } else {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) return {0, 0};
        // On a screen 1080 pixels high, a point at y 300 from the camera becomes 780 for the UI.
        const platform::Vector3 p = camera->WorldToScreenPoint(target->position());
        // The camera counts pixels from the bottom, the UI from the top.
        screen = {p.x, platform::Input::screenSize().y - p.y};
    }
    // The item's pivot lands on the target, so the pivot decides which part of the picture touches
    // it. If the point cannot be converted the item stays put, yet the size is still returned.
    if (const auto local = parent->ScreenToLocal(screen)) rt->PlacePivotAt(*local);
    return size;
}
