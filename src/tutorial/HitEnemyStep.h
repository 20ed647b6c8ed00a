/*
 * A tutorial step that watches a configured list of enemies and keeps the test for their death
 * apart from the delayed ending.
 */
#pragma once
// Ends a second after every practice enemy is dead.
#include <vector>
#include "tutorial/TutorialStep.h"

#include "platform/core/Ref.h"

class AIEnemy;

class HitEnemyStep : public TutorialStep {
    ZINTRA_COMPONENT(HitEnemyStep)
public:
    static constexpr float kEndDelay = 1;
    std::vector<platform::Ref<AIEnemy>> _listEnemy;
    // When set, StartStep also brings up the movement joystick.
    bool canShowMovementJoystick = false;

    void StartStep(std::function<void()> onComplete) override;
    void Update() override;
    void Fields(platform::FieldVisitor& v) override;
    bool AllDead() const;

private:
    platform::Routine CompleteLater();
    bool ending_ = false;
};
