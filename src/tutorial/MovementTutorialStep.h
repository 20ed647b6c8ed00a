#pragma once
// Ends once the player has walked for a quarter of a second without stopping; the hint shows while they
// stand.
#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tutorial/TutorialStep.h"

class MovementTutorialStep : public TutorialStep {
    ZINTRA_COMPONENT(MovementTutorialStep)
public:
    static constexpr float kHoldTime = 0.25f;
    platform::Ref<platform::GameObject> content;

    void StartStep(std::function<void()> onComplete) override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    float tempTimer = 0;
    platform::Vector2 input{0, 0};
};
