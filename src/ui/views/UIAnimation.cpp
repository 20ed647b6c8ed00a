/*
 * Drives an element between two stored end states with one coroutine for position and another for
 * opacity. Play starts whichever of them the chosen state enables, and each interpolates from the
 * opposite state's value, not from where the element is now. Both report through the same
 * isAnimationDone flag, which UIAnimationGroup polls. The SetAnimation methods jump to a state
 * directly and leave that flag alone.
 */
#include "ui/views/UIAnimation.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
// A curve without keys means linear motion.
float Ease(const platform::AnimationCurve& curve, float t) {
    return curve.keys.empty() ? t : curve.Evaluate(t);
}
}  // namespace

void UIAnimation::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("isUnscaledTime", isUnscaledTime);
    v("inAnimation", inAnimation);
    v("outAnimation", outAnimation);
}

void UIAnimation::Awake() {
    thisTransform = transform();
    _canvasGroup = GetComponent<platform::CanvasGroup>();
    if (!_canvasGroup && (inAnimation.canFade || outAnimation.canFade))
        platform::Log::Warn("UIAnimation : '", gameObject()->Path(), "' fades but has no CanvasGroup");
}

platform::Vector3 UIAnimation::ElementPosition(const platform::GameObject& go) {
    // The anchored position has two components, so z is reported as 0 here and dropped by the
    // setter.
    if (auto* rect = platform::RectTransform::Of(&go)) return {rect->anchoredPosition, 0};
    return go.transform()->localPosition();
}

void UIAnimation::SetElementPosition(platform::GameObject& go, const platform::Vector3& p) {
    if (auto* rect = platform::RectTransform::Of(&go))
        rect->anchoredPosition = {p.x, p.y};
    else
        go.transform()->SetLocalPosition(p);
}

void UIAnimation::ApplyAlpha(float alpha) {
    // Looked up again when missing, so a CanvasGroup added after Awake is still found. Without one
    // the fade has no visible effect.
    if (!_canvasGroup) _canvasGroup = GetComponent<platform::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void UIAnimation::PlayInAnimation() {
    Play(inAnimation);
}
void UIAnimation::PlayOutAnimation() {
    Play(outAnimation);
}

void UIAnimation::Play(const AnimationOutData& target) {
    // The direction comes from the address, so the argument must be one of the two members; a copy
    // of inAnimation would play as out.
    const bool isShowIn = &target == &inAnimation;
    if (target.canTranslate) StartRoutine(Move(isShowIn));
    if (target.canFade) StartRoutine(Fade(isShowIn));
}

void UIAnimation::SetAnimationOutData() {
    if (outAnimation.canTranslate) SetElementPosition(*gameObject(), outAnimation.targetPos);
    if (outAnimation.canFade) ApplyAlpha(outAnimation.targetAlpha);
}

void UIAnimation::SetAnimationInData() {
    if (inAnimation.canTranslate) SetElementPosition(*gameObject(), inAnimation.targetPos);
    if (inAnimation.canFade) ApplyAlpha(inAnimation.targetAlpha);
}

void UIAnimation::SetCurrentPosition() {
    const platform::Vector3 p = ElementPosition(*gameObject());
    inAnimation.targetPos = p;
    outAnimation.targetPos = p;
}

// A zero or negative duration lands on the end state in one step instead of dividing by zero.
float UIAnimation::Step(float t, float duration) const {
    if (duration <= 0) return 1;
    const float dt = isUnscaledTime ? platform::Time::unscaledDeltaTime : platform::Time::deltaTime;
    // May pass 1 on the last frame; the callers clamp the eased value and stop at t >= 1.
    return t + dt / duration;
}

// Duration and curve come from the state being entered. Going from x = -200 to x = 0 in 0.5 s, a
// 0.1 s frame gives t = 0.2 and, without curve keys, x = -160.
platform::Routine UIAnimation::Move(bool isShowIn) {
    const AnimationOutData& to = isShowIn ? inAnimation : outAnimation;
    const AnimationOutData& from = isShowIn ? outAnimation : inAnimation;
    float t = 0;
    while (true) {
        t = Step(t, to.motionAnimateTime);
        // Cleared on every pass because Fade shares the flag: if Fade ends first and sets it, the
        // next pass here takes that back.
        isAnimationDone = false;
        // The clamp keeps the element between the two states, even where the curve overshoots.
        const float c = std::clamp(Ease(to.motionCurve, t), 0.0f, 1.0f);
        SetElementPosition(*gameObject(), from.targetPos + (to.targetPos - from.targetPos) * c);
        co_await platform::NextFrame{};
        // Tested after the wait, so the end position stands for a frame before the animation
        // counts as done.
        if (t >= 1) break;
    }
    isAnimationDone = true;
}

// Works like Move, but with its own time and curve, so the two may end on different frames.
platform::Routine UIAnimation::Fade(bool isShowIn) {
    const AnimationOutData& to = isShowIn ? inAnimation : outAnimation;
    const AnimationOutData& from = isShowIn ? outAnimation : inAnimation;
    float t = 0;
    while (true) {
        t = Step(t, to.fadeAnimateTime);
        isAnimationDone = false;
        const float c = std::clamp(Ease(to.alphaCurve, t), 0.0f, 1.0f);
        ApplyAlpha(from.targetAlpha + (to.targetAlpha - from.targetAlpha) * c);
        co_await platform::NextFrame{};
        if (t >= 1) break;
    }
    isAnimationDone = true;
}
