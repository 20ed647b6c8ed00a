#pragma once
// A ring step that first brings its button on screen, with an effect to draw the eye.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "tutorial/EventOnCircleClickStep.h"

class SelectButtonStep : public EventOnCircleClickStep {
    ZINTRA_COMPONENT(SelectButtonStep)
public:
    platform::Ref<platform::GameObject> button;
    platform::Ref<platform::ParticleSystem> effect;

    void StartStep(std::function<void()> onComplete) override;
    void OnStepComplete() override;
    void Fields(platform::FieldVisitor& v) override;

protected:
    void OnInterrupted() override;

private:
    // A press of the button itself (not through the ring) also ends the step: the button has
    // already done what the ring would have.
    void Listen(bool on);
    int listener_ = 0;
};
