#pragma once
// Ends in the first frame in which the player walks and aims at once.
#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tutorial/TutorialStep.h"

class MovementAndAimTutorialStep : public TutorialStep {
    ZINTRA_COMPONENT(MovementAndAimTutorialStep)
public:
    platform::Ref<platform::GameObject> content;

    void StartStep(std::function<void()> onComplete) override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    float tempTimer = 0;
    platform::Vector2 movementInput{0, 0};
    platform::Vector2 aimInput{0, 0};
};
