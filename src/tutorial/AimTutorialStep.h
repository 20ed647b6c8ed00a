#pragma once
// Ends once the aim stick has been held at its rim for a quarter of a second; a half-pushed stick neither
// counts nor resets.
#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tutorial/TutorialStep.h"

class AimTutorialStep : public TutorialStep {
    ZINTRA_COMPONENT(AimTutorialStep)
public:
    static constexpr float kHoldTime = 0.25f;
    static constexpr float kRim = 0.9f;
    platform::Ref<platform::GameObject> content;

    void StartStep(std::function<void()> onComplete) override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    float tempTimer = 0;
    platform::Vector2 input{0, 0};
};
