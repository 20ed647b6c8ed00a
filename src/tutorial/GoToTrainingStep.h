#pragma once
// Rest area: ends once the player steps into the shooting range.
#include "tutorial/TutorialStep.h"

class GoToTrainingStep : public TutorialStep {
    ZINTRA_COMPONENT(GoToTrainingStep)
public:
    void Update() override;
};
