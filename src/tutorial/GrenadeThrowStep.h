#pragma once
// Counts grenade throws: the aim stick let go after it drew the throwing arc (0.3 to 1 of its travel). Ends 3
// s after the last one.
#include "platform/core/Math.h"
#include "tutorial/TutorialStep.h"

class GrenadeThrowStep : public TutorialStep {
    ZINTRA_COMPONENT(GrenadeThrowStep)
public:
    static constexpr float kArcMin = 0.3f;
    static constexpr float kArcMax = 1.0f;
    static constexpr float kEndDelay = 3;
    int grenadeThrowCount = 3;

    void StartStep(std::function<void()> onComplete) override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;
    int ThrowsCounted() const { return tempGrenadeThrowCounter; }

private:
    platform::Routine CompleteLater();
    platform::Vector2 aimInput{0, 0};
    bool isTrajectoryDrawn = false;
    int tempGrenadeThrowCounter = 0;
    bool ending_ = false;
};
