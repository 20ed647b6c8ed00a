#pragma once
// Waits for a tap on the highlight ring: runs the configured event (usually the ringed button's own action),
// then ends.
#include <vector>
#include "tutorial/TutorialStepWithView.h"

#include "platform/core/PersistentCall.h"

class EventOnCircleClickStep : public TutorialStepWithView {
    ZINTRA_COMPONENT(EventOnCircleClickStep)
public:
    std::vector<platform::PersistentCall> stepEvent;

    void StartStep(std::function<void()> onComplete) override;
    void Fields(platform::FieldVisitor& v) override;

private:
    void OnCircleClick();
};
