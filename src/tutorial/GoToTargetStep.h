#pragma once
// Ends when the player stands within a unit of this step's own object.
#include "tutorial/TutorialStep.h"

class GoToTargetStep : public TutorialStep {
    ZINTRA_COMPONENT(GoToTargetStep)
public:
    static constexpr float kReach = 1;

    void StartStep(std::function<void()> onComplete) override;
    void Update() override;
};
