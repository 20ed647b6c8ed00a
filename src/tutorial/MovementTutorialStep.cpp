/*
 * Polls the movement direction every frame and ends the step once unbroken movement has lasted
 * kHoldTime.
 */
#include "tutorial/MovementTutorialStep.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tutorial/TutorialInput.h"

void MovementTutorialStep::Fields(platform::FieldVisitor& v) {
    TutorialStep::Fields(v);
    v("content", content);
}

void MovementTutorialStep::StartStep(std::function<void()> onComplete) {
    tempTimer = 0;
    TutorialStep::StartStep(std::move(onComplete));
}

void MovementTutorialStep::Update() {
    input = tutorial_input::MovementDirection();
    const bool moving = glm::length(input) > 0;
    if (moving) {
        tempTimer += platform::Time::deltaTime;
    } else {
        // A still frame discards the time gathered: 0.2 s of walking, a stop and 0.1 s more leave
        // 0.1, short of 0.25.
        tempTimer = 0;
    }
    if (content) content->SetActive(!moving);
    if (tempTimer >= kHoldTime) OnStepComplete();
}
