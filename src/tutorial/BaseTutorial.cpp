/*
 * Runs a list of steps one after another. Each step is started with a callback to OnStepComplete,
 * which moves the index on and starts the next, until the index passes the end and OnComplete
 * records the tutorial as done. While it runs, the tutorial is held in TutorialManager's
 * currentTutorial, and both OnComplete and OnDisable clear that entry only if it is still this
 * one.
 */
#include "tutorial/BaseTutorial.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStep.h"

void BaseTutorial::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("prefsKey", prefsKey);
    v("zoneNumber", zoneNumber);
    v("levelNumber", levelNumber);
    v("steps", steps);
}

bool BaseTutorial::CanStartTutorial() const {
    if (Constants::doSkipTutorial) return false;
    // An absent record reads as 1, so only the 0 written by OnComplete shuts the tutorial out
    // here.
    if (platform::PlayerPrefs::GetInt(prefsKey, 1) != 1) return false;
    if (!DataManager::_instance) return false;
    const PlayerData& record = DataManager::_instance->playerData;
    // The two indices are compared on their own, as the progress record keeps them.
    if (record.level < levelNumber || record.zone < zoneNumber) return false;
    return !(TutorialManager::instance && TutorialManager::instance->IsTutorialRunning());
}

void BaseTutorial::StartTutorial(std::function<void()> callback) {
    gameObject()->SetActive(true);
    onComplete = std::move(callback);
    currentStepIndex = 0;
    // Held before the first step starts: a step that ends at once (an analytics step) may end the
    // whole tutorial here, which must then let go of the manager again.
    if (TutorialManager::instance) TutorialManager::instance->currentTutorial = this;
    StartCurrentStep();
}

TutorialStep* BaseTutorial::GetCurrentStep() const {
    // Null comes back for an index out of range as well as for an empty entry; StartCurrentStep
    // logs either and ends the whole tutorial.
    if (currentStepIndex < 0 || currentStepIndex >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<std::size_t>(currentStepIndex)].get();
}

void BaseTutorial::StartCurrentStep() {
    TutorialStep* step = GetCurrentStep();
    if (!step) {
        platform::Log::Error("BaseTutorial : " + name() + " has no step " + std::to_string(currentStepIndex));
        OnComplete();
        return;
    }
    if (step->activeWaitTime != 0) {
        StartRoutine(StartAfter(step->activeWaitTime, step));
        return;
    }
    step->StartStep([this] { OnStepComplete(); });
}

platform::Routine BaseTutorial::StartAfter(float seconds, platform::Ref<TutorialStep> step) {
    // Real time: a step also comes while the game stands paused.
    co_await platform::WaitForSecondsRealtime{seconds};
    // The step may have been destroyed during the wait, so the reference is tested again.
    if (step) step->StartStep([this] { OnStepComplete(); });
}

void BaseTutorial::OnStepComplete() {
    currentStepIndex += 1;
    // With three steps, the end of step 2 raises the index to 3 and finishes the tutorial.
    if (currentStepIndex >= static_cast<int>(steps.size())) {
        OnComplete();
        return;
    }
    StartCurrentStep();
}

void BaseTutorial::OnDisable() {
    TutorialManager* manager = TutorialManager::instance;
    // A finished tutorial has already given up currentTutorial in OnComplete, so switching it off
    // afterwards stops here.
    if (!manager || manager->currentTutorial.get() != this) return;
    manager->currentTutorial = nullptr;
    // Dropped without being called: whoever started the tutorial is not told of an end that never
    // came.
    onComplete = nullptr;
    if (TutorialStep* step = GetCurrentStep()) step->gameObject()->SetActive(false);
}

void BaseTutorial::OnComplete() {
    if (TutorialManager::instance && TutorialManager::instance->currentTutorial.get() == this)
        TutorialManager::instance->currentTutorial = nullptr;
    if (auto callback = std::move(onComplete)) callback();
    onComplete = nullptr;
    platform::PlayerPrefs::SetInt(prefsKey, 0);
    gameObject()->SetActive(false);
}
