#pragma once
// One step of a tutorial. The tutorial starts it; the step decides when it is done. Its object is
// active exactly while it runs, so its per-frame checks run only then.
#include <functional>

#include "platform/core/Component.h"

class TutorialStep : public platform::Component {
    ZINTRA_COMPONENT(TutorialStep)
public:
    // Real seconds between the previous step's end and this one's start (0: at once).
    float activeWaitTime = 1;

    virtual void StartStep(std::function<void()> onComplete);
    virtual void OnStepComplete();
    bool IsRunning() const { return static_cast<bool>(onComplete); }
    // Switched off while running (its tutorial or scene went away): it ends without completing.
    void OnDisable() override;

    void Fields(platform::FieldVisitor& v) override;

protected:
    // Undoes what the step put on screen when it ends without completing.
    virtual void OnInterrupted() {}

private:
    std::function<void()> onComplete;
};
