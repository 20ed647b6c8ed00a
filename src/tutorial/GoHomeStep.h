#pragma once
// A tap step that runs its configured event once the overlay is gone.
#include <vector>
#include "tutorial/TutorialStepWithView.h"

#include "platform/core/PersistentCall.h"

class GoHomeStep : public TutorialStepWithView {
    ZINTRA_COMPONENT(GoHomeStep)
public:
    std::vector<platform::PersistentCall> stepEvent;

    void OnStepComplete() override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;
};
