#pragma once
// A tap step that reveals an object of the scene (and plays its effect while the step runs).
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "tutorial/TutorialStepWithView.h"

class EnableGameobjectStep : public TutorialStepWithView {
    ZINTRA_COMPONENT(EnableGameobjectStep)
public:
    platform::Ref<platform::GameObject> targetObject;

    void StartStep(std::function<void()> onComplete) override;
    void OnStepComplete() override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Ref<platform::ParticleSystem> effect;
};
