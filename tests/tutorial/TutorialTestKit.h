#pragma once
// Tutorials built in code over a game world: a manager, a data manager over the shipped tables,
// tutorials whose steps are children of their object (as the scenes make them), and an input
// source whose sticks a test sets directly.
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/PlayerPrefs.h"
#include "player/BaseInput.h"
#include "player/InputManager.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStep.h"

namespace zintra_test {

class SticksInput : public BaseInput {
    ZINTRA_COMPONENT(SticksInput)
public:
    platform::Vector2 move{0, 0};
    platform::Vector2 aim{0, 0};
    platform::Vector2 GetMovementDirection() override { return move; }
    platform::Vector2 GetAimDirection() override { return aim; }
};

class TutorialTest : public GameWorldTest {
protected:
    TutorialTest() {
        data = MakeDataManager(*world);
        manager = world->CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
        platform::GameObject* inputs = world->CreateGameObject("InputManager");
        input = inputs->AddComponent<SticksInput>();
        inputManager = inputs->AddComponent<InputManager>();
        inputManager->input = input;
    }
    ~TutorialTest() override { Constants::doSkipTutorial = false; }

    // A tutorial under `key` with `count` plain steps of `wait` seconds each, all inactive.
    template <class Step = TutorialStep>
    BaseTutorial* MakeTutorial(const std::string& key, int count, float wait = 0) {
        platform::GameObject* root = world->CreateGameObject(key);
        auto* tutorial = root->AddComponent<BaseTutorial>();
        tutorial->prefsKey = key;
        for (int i = 0; i < count; ++i) {
            platform::GameObject* go =
                world->CreateGameObject(key + "Step" + std::to_string(i), root->transform());
            auto* step = go->AddComponent<Step>();
            step->activeWaitTime = wait;
            go->SetActive(false);
            tutorial->steps.emplace_back(step);
        }
        root->SetActive(false);
        return tutorial;
    }

    static int Stored(const std::string& key) { return platform::PlayerPrefs::GetInt(key, 1); }
    static bool StepActive(BaseTutorial* t, int i) {
        return t->steps[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
    }

    DataManager* data = nullptr;
    TutorialManager* manager = nullptr;
    SticksInput* input = nullptr;
    InputManager* inputManager = nullptr;
};

}  // namespace zintra_test
