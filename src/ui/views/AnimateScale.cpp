/*
 * Scales an object between startSize and endSize along a curve, growing in Intro and shrinking in
 * Outro. ScaleIn and ScaleOut start these routines unless isAnimating says one is running. Each
 * routine steps its progress in unscaled time, waits, then invokes its event list. Disabling stops
 * everything and puts the scale back to 1.
 */
#include "ui/views/AnimateScale.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
// A zero duration finishes in one step rather than dividing by zero.
float Advance(float t, float duration) {
    // The speeds passed in act as durations in seconds, so a larger introSpeed is slower: at 0.5,
    // a frame of 0.05 s moves the progress by 0.1.
    return duration > 0 ? t + platform::Time::unscaledDeltaTime / duration : 1;
}
}  // namespace

void AnimateScale::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("introCurve", introCurve);
    v("outroCurve", outroCurve);
    v("introSpeed", introSpeed);
    v("outroSpeed", outroSpeed);
    v("loopWaitTime", loopWaitTime);
    v("startSize", startSize);
    v("endSize", endSize);
    v("animateOnEnabled", animateOnEnabled);
    v("useLoop", useLoop);
    v("onClickEvent", onClickEvent);
    v("onOutEvent", onOutEvent);
}

void AnimateScale::OnEnable() {
    // The wait is copied here, so a change to loopWaitTime takes effect the next time the object
    // is enabled.
    loopWait_ = loopWaitTime;
    cachedTransform_ = transform();
    if (animateOnEnabled) ScaleIn();
}

// A routine stopped halfway never reaches the line that clears isAnimating, so the flag is reset
// here; otherwise ScaleIn and ScaleOut would do nothing after the next enable.
void AnimateScale::OnDisable() {
    StopAllRoutines();
    SetMySize(1);
    isAnimating = false;
}

// A call made while the flag is up is dropped, not queued.
void AnimateScale::ScaleIn() {
    if (!isAnimating) StartRoutine(Intro());
}

void AnimateScale::ScaleOut() {
    if (!isAnimating) StartRoutine(Outro());
}

void AnimateScale::SetMySize(float size) {
    transform()->SetLocalScale({size, size, size});
}

// Factor 0 gives startSize and 1 gives endSize. The factor isn't clamped, so a curve that rises to
// 1.1 overshoots the end size by a tenth of the difference. The transform is fetched on demand in
// case this runs before OnEnable.
void AnimateScale::ApplyScale(float factor) {
    if (!cachedTransform_) cachedTransform_ = transform();
    cachedTransform_->SetLocalScale(startSize + (endSize - startSize) * factor);
}

platform::Routine AnimateScale::Intro() {
    ApplyScale(0);
    isAnimating = true;
    for (float t = 0; t < 1;) {
        t = Advance(t, introSpeed);
        ApplyScale(introCurve.Evaluate(t));
        co_await platform::NextFrame{};
    }
    co_await platform::WaitForSeconds{loopWait_};
    platform::InvokeAll(onClickEvent);
    // The next pass starts while this one still owns the flag, so a looping intro runs unflagged.
    if (useLoop) StartRoutine(Intro());
    isAnimating = false;
}

platform::Routine AnimateScale::Outro() {
    ApplyScale(1);
    isAnimating = true;
    for (float t = 0; t < 1;) {
        t = Advance(t, outroSpeed);
        // Reads the curve backwards, from its end to its start: a quarter of the way through, it
        // samples at 0.75.
        ApplyScale(outroCurve.Evaluate(1 - t));
        co_await platform::NextFrame{};
    }
    co_await platform::WaitForSeconds{loopWait_};
    platform::InvokeAll(onOutEvent);
    isAnimating = false;
}

void AnimateScale::WaitAndCallIntro(float waitTime) {
    StartRoutine(CallAfter(waitTime, false));
}
void AnimateScale::WaitAndCallOutro(float waitTime) {
    StartRoutine(CallAfter(waitTime, true));
}

// The running check inside ScaleIn and ScaleOut happens after the wait, so a delayed call that
// lands during another flagged animation is dropped.
platform::Routine AnimateScale::CallAfter(float waitTime, bool intro) {
    co_await platform::WaitForSeconds{waitTime};
    if (intro)
        ScaleIn();
    else
        ScaleOut();
}
