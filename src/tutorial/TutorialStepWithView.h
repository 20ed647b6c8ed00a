#pragma once
// A step that shows the overlay with its own view data while it runs.
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialViewData.h"

class TutorialView;

class TutorialStepWithView : public TutorialStep {
    ZINTRA_COMPONENT(TutorialStepWithView)
public:
    TutorialViewData viewData;

    void StartStep(std::function<void()> onComplete) override;
    void OnStepComplete() override;
    void Fields(platform::FieldVisitor& v) override;

    static TutorialView* View();

protected:
    void OnInterrupted() override;
    std::function<void()> actionCircleClick;
    // Makes the prompt blink when a tap was released anywhere this frame.
    void BlinkOnTap();
};
