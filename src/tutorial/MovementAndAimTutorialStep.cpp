/*
 * Reads both directions from the input source every frame and ends the step when neither is zero,
 * hiding the hint object while both are held.
 */
#include "tutorial/MovementAndAimTutorialStep.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tutorial/TutorialInput.h"

void MovementAndAimTutorialStep::Fields(platform::FieldVisitor& v) {
    TutorialStep::Fields(v);
    v("content", content);
}

void MovementAndAimTutorialStep::StartStep(std::function<void()> onComplete) {
    tempTimer = 0;
    TutorialStep::StartStep(std::move(onComplete));
}

void MovementAndAimTutorialStep::Update() {
    movementInput = tutorial_input::MovementDirection();
    aimInput = tutorial_input::AimDirection();
    const bool both = glm::length(movementInput) > 0 && glm::length(aimInput) > 0;
    if (both) {
        tempTimer += platform::Time::deltaTime;
    } else {
        tempTimer = 0;
    }
    if (content) content->SetActive(!both);
    // The timer rises above zero only through a positive deltaTime, so a frame in which no time
    // passes does not end the step.
    if (tempTimer > 0) OnStepComplete();
}
