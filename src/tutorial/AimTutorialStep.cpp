#include "tutorial/AimTutorialStep.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tutorial/TutorialInput.h"

void AimTutorialStep::Fields(platform::FieldVisitor& v) {
    TutorialStep::Fields(v);
    v("content", content);
}

void AimTutorialStep::StartStep(std::function<void()> onComplete) {
    tempTimer = 0;
    TutorialStep::StartStep(std::move(onComplete));
}

void AimTutorialStep::Update() {
    input = tutorial_input::AimDirection();
    const float length = glm::length(input);
    if (length > 0 && length >= kRim) {
        if (content) content->SetActive(false);
        tempTimer += platform::Time::deltaTime;
    } else if (length == 0) {
        // Only a stick let go starts over: one pushed part of the way keeps the time held so far.
        tempTimer = 0;
        if (content) content->SetActive(true);
    }
    if (tempTimer >= kHoldTime) OnStepComplete();
}
