/*
 * Keeps the completion callback, whose presence is also what marks the step as running. StartStep
 * stores it, and completing or being disabled clears it.
 */
#include "tutorial/TutorialStep.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

void TutorialStep::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("activeWaitTime", activeWaitTime);
}

void TutorialStep::StartStep(std::function<void()> callback) {
    // An empty callback leaves the step counted as not running, so it could neither complete nor
    // be interrupted.
    onComplete = std::move(callback);
    gameObject()->SetActive(true);
}

void TutorialStep::OnDisable() {
    if (!onComplete) return;
    onComplete = nullptr;
    OnInterrupted();
}

void TutorialStep::OnStepComplete() {
    // A step that never started (or already ended) has nobody to tell.
    if (!onComplete) return;
    // The callback is taken out before the object is switched off; otherwise OnDisable would treat
    // the completion as an interruption and the callback would be lost.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    gameObject()->SetActive(false);
    callback();
}
