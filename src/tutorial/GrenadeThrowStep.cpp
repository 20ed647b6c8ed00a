/*
 * Samples the aim stick each frame, counts a throw when it drops to zero straight from the arc
 * range, and ends the step through a delayed routine.
 */
#include "tutorial/GrenadeThrowStep.h"

#include "platform/core/FieldVisitor.h"
#include "tutorial/TutorialInput.h"

void GrenadeThrowStep::Fields(platform::FieldVisitor& v) {
    TutorialStep::Fields(v);
    v("grenadeThrowCount", grenadeThrowCount);
}

void GrenadeThrowStep::StartStep(std::function<void()> onComplete) {
    tempGrenadeThrowCounter = 0;
    isTrajectoryDrawn = false;
    ending_ = false;
    TutorialStep::StartStep(std::move(onComplete));
}

void GrenadeThrowStep::Update() {
    aimInput = tutorial_input::AimDirection();
    const float length = glm::length(aimInput);
    // One ending only, however many frames pass before it.
    if (tempGrenadeThrowCounter >= grenadeThrowCount && !ending_) {
        ending_ = true;
        StartRoutine(CompleteLater());
    }
    // The flag still holds the previous frame's state: 0.6 then 0 counts one throw, while 0.6,
    // 0.2, 0 counts none, because 0.2 clears it.
    if (length == 0 && isTrajectoryDrawn) tempGrenadeThrowCounter += 1;
    isTrajectoryDrawn = length >= kArcMin && length <= kArcMax;
}

platform::Routine GrenadeThrowStep::CompleteLater() {
    co_await platform::WaitForSeconds{kEndDelay};
    OnStepComplete();
}
