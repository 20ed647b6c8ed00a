#pragma once
// Shows the overlay and waits for the "tap here to continue" prompt; taps elsewhere make it blink.
#include "tutorial/TutorialStepWithView.h"

class WaitForTapStep : public TutorialStepWithView {
    ZINTRA_COMPONENT(WaitForTapStep)
public:
    void Update() override;
};
