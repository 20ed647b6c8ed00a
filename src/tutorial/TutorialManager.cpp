/*
 * Starts the scene's tutorials and reaches the running one through currentTutorial, which is read
 * here but not set. The static calls go through instance, claimed in Awake and released in
 * OnDestroy, and do nothing while there is none. A list of objects is first turned into a list of
 * tutorials, from which one is started.
 */
#include "tutorial/TutorialManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/SingletonInstance.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialStep.h"

TutorialManager* TutorialManager::instance = nullptr;

void TutorialManager::Awake() {
    platform::ClaimInstance(instance, this);
}

void TutorialManager::OnDestroy() {
    platform::ReleaseInstance(instance, this);
}

void TutorialManager::StartTutorial(BaseTutorial* tutorial) {
    // The tutorial itself decides whether it may start, and a refusal passes without a word to the
    // caller.
    if (tutorial && tutorial->CanStartTutorial()) tutorial->StartTutorial(nullptr);
}

void TutorialManager::StartTutorial(const std::vector<platform::Ref<BaseTutorial>>& tutorials) {
    // List order is priority: if the first cannot start but the second and third can, only the
    // second does.
    for (const auto& tutorial : tutorials)
        if (tutorial && tutorial->CanStartTutorial()) {
            tutorial->StartTutorial(nullptr);
            return;
        }
}

// Null objects and objects without a tutorial are dropped, and the rest keep their order.
void TutorialManager::StartTutorial(const std::vector<platform::Ref<platform::GameObject>>& tutorials) {
    std::vector<platform::Ref<BaseTutorial>> list;
    for (const auto& object : tutorials)
        if (object)
            if (auto* tutorial = object->GetComponent<BaseTutorial>()) list.emplace_back(tutorial);
    StartTutorial(list);
}

void TutorialManager::CompleteCurrentTutorialStep() {
    if (!currentTutorial) return;
    // The call is virtual, so a step's own cleanup, such as hiding the overlay, runs as it would
    // on a normal finish.
    if (TutorialStep* step = currentTutorial->GetCurrentStep()) step->OnStepComplete();
}

bool TutorialManager::IsTutorialRunning() const {
    return static_cast<bool>(currentTutorial);
}

void TutorialManager::Start(BaseTutorial* tutorial) {
    if (instance) instance->StartTutorial(tutorial);
}

void TutorialManager::Start(const std::vector<platform::Ref<platform::GameObject>>& tutorials) {
    if (instance) instance->StartTutorial(tutorials);
}

void TutorialManager::Abandon() {
    // Turning it off lets go of the manager and takes its step, and so its overlay, down.
    if (instance && instance->currentTutorial) instance->currentTutorial->gameObject()->SetActive(false);
}
