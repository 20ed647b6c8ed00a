/*
 * Polls the enemy list each frame; once all are dead it releases the aim joystick and ends the
 * step through a delayed routine.
 */
#include "tutorial/HitEnemyStep.h"

#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyHealth.h"
#include "platform/core/FieldVisitor.h"
#include "tutorial/TutorialInput.h"

void HitEnemyStep::Fields(platform::FieldVisitor& v) {
    TutorialStep::Fields(v);
    v("_listEnemy", _listEnemy);
    v("canShowMovementJoystick", canShowMovementJoystick);
}

void HitEnemyStep::StartStep(std::function<void()> onComplete) {
    ending_ = false;
    TutorialStep::StartStep(std::move(onComplete));
    if (canShowMovementJoystick) tutorial_input::ShowMovementJoystick();
}

// An empty list counts as all dead, whereas an enemy without a health component counts as alive
// and keeps the step waiting.
bool HitEnemyStep::AllDead() const {
    for (const auto& enemy : _listEnemy) {
        // One already removed from the scene has died.
        if (!enemy) continue;
        if (!enemy->_aiEnemyHealth || !enemy->_aiEnemyHealth->isEnemyDead) return false;
    }
    return true;
}

void HitEnemyStep::Update() {
    if (ending_ || !AllDead()) return;
    // Keeps later frames from starting a second routine during the delay; StartStep clears it for
    // another run.
    ending_ = true;
    tutorial_input::ReleaseAimJoystick();
    StartRoutine(CompleteLater());
}

platform::Routine HitEnemyStep::CompleteLater() {
    co_await platform::WaitForSeconds{kEndDelay};
    OnStepComplete();
}
