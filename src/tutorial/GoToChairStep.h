#pragma once
// Rest area: ends once the player sits down at a table.
#include "tutorial/TutorialStep.h"

class GoToChairStep : public TutorialStep {
    ZINTRA_COMPONENT(GoToChairStep)
public:
    void Update() override;
};
