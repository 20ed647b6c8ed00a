#pragma once
// Reports the tutorial's progress to analytics and ends at once.
#include "core/GameEnums.h"
#include "tutorial/TutorialStep.h"

class TutorialAnalyticsStep : public TutorialStep {
    ZINTRA_COMPONENT(TutorialAnalyticsStep)
public:
    TutorialName tutorialName = TutorialName::Basic;

    void StartStep(std::function<void()> onComplete) override;
    void Fields(platform::FieldVisitor& v) override;
};
