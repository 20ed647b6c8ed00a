#pragma once
// A tutorial: its steps in order, shown at most once per installation. Its record in the store
// ("prefsKey": 1 or absent to come, 0 done) is written only when the last step ends, so a tutorial
// left half-way (the scene changed) runs again from its first step next time.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TutorialStep;

class BaseTutorial : public platform::Component {
    ZINTRA_COMPONENT(BaseTutorial)
public:
    std::string prefsKey;
    int zoneNumber = 0;
    int levelNumber = 0;
    std::vector<platform::Ref<TutorialStep>> steps;

    bool CanStartTutorial() const;
    void StartTutorial(std::function<void()> onComplete);
    TutorialStep* GetCurrentStep() const;
    void StartCurrentStep();
    void OnStepComplete();
    void OnComplete();
    int CurrentStepIndex() const { return currentStepIndex; }
    // Left before the end (the view holding it closed, the scene changed): it lets go of the
    // manager and its running step, and is not recorded, so it comes again next time.
    void OnDisable() override;

    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Routine StartAfter(float seconds, platform::Ref<TutorialStep> step);

    std::function<void()> onComplete;
    int currentStepIndex = 0;
};
