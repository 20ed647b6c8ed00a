/*
 * Hooks the ring's tap handler before the base step starts; a tap then fires the configured event
 * and ends the step.
 */
#include "tutorial/EventOnCircleClickStep.h"

#include "platform/core/FieldVisitor.h"

void EventOnCircleClickStep::Fields(platform::FieldVisitor& v) {
    TutorialStepWithView::Fields(v);
    v("stepEvent", stepEvent);
}

void EventOnCircleClickStep::StartStep(std::function<void()> onComplete) {
    actionCircleClick = [this] { OnCircleClick(); };
    TutorialStepWithView::StartStep(std::move(onComplete));
}

void EventOnCircleClickStep::OnCircleClick() {
    // A tap outside the running step fires nothing.
    if (!IsRunning()) return;
    platform::InvokeAll(stepEvent);
    OnStepComplete();
}
