/*
 * Scales a button along one curve on press and another on release, with both curves multiplying
 * the same stored rest scale. The first press records that scale, and enabling the component later
 * restores it.
 */
#include "ui/views/ButtonAnimation.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kRate = 10;  // a press or a release takes a tenth of a second
}

void ButtonAnimation::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("data", data);
}

void ButtonAnimation::OnEnable() {
    // A button switched off mid-press comes back at its rest size.
    if (isInitScaleSet) transform()->SetLocalScale(initScale);
}

void ButtonAnimation::OnPointerDown(platform::PointerEventData&) {
    // Captured only once, because a later press could arrive in mid-animation and record a
    // squashed size as the rest size.
    if (!isInitScaleSet) {
        initScale = transform()->localScale();
        isInitScaleSet = true;
    }
    StartRoutine(Animate(true));
}

void ButtonAnimation::OnPointerUp(platform::PointerEventData&) {
    StartRoutine(Animate(false));
}

platform::Routine ButtonAnimation::Animate(bool down) {
    if (!data) {
        platform::Log::Warn("ButtonAnimation : '", gameObject()->Path(), "' has no click animation data");
        co_return;
    }
    const platform::AnimationCurve& curve = down ? data->downCurve : data->upCurve;
    float t = 0;
    while (t < 1) {
        // With a 0.02 s frame t grows by 0.2, so five frames complete the pass.
        t += platform::Time::unscaledDeltaTime * kRate;
        transform()->SetLocalScale(initScale * curve.Evaluate(t));
        co_await platform::NextFrame{};
    }
    // The last step can carry t past 1, so the end value is set once more at exactly 1.
    transform()->SetLocalScale(initScale * curve.Evaluate(1));
}
