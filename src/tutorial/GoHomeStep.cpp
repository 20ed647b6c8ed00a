#include "tutorial/GoHomeStep.h"

#include "platform/core/FieldVisitor.h"

void GoHomeStep::Fields(platform::FieldVisitor& v) {
    TutorialStepWithView::Fields(v);
    v("stepEvent", stepEvent);
}

void GoHomeStep::Update() {
    BlinkOnTap();
}

void GoHomeStep::OnStepComplete() {
    if (!IsRunning()) return;
    // Copied first: the event may leave the scene, which destroys this step.
    const auto calls = stepEvent;
    TutorialStepWithView::OnStepComplete();
    platform::InvokeAll(calls);
}
