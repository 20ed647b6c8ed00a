/*
 * Runs a scene change as a coroutine, with the loading view as an optional front. LoadRoutine
 * shows the view, follows the asynchronous load frame by frame, runs the caller's action, then
 * animates the last tenth of the bar before hiding the view. The view is looked up once and used
 * to the end, so it has to outlive the scene change.
 */
#include "core/SceneLoader.h"

#include <algorithm>

#include "core/LoadingView.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "ui/menus/GlobalUIManager.h"

SceneLoader* SceneLoader::Instance = nullptr;

void SceneLoader::Awake() {
    if (!Instance) Instance = this;
}

void SceneLoader::OnDestroy() {
    // Only the registered loader clears the pointer; a surplus one leaves it alone.
    if (Instance == this) Instance = nullptr;
}

void SceneLoader::LoadScene(const std::string& sceneName, std::function<void()> action) {
    StartRoutine(LoadRoutine(sceneName, std::move(action)));
}

// Parameters are taken by value because the coroutine goes on after LoadScene's arguments are
// gone.
platform::Routine SceneLoader::LoadRoutine(std::string sceneName, std::function<void()> action) {
    LoadingView* view = GlobalUIManager::Find<LoadingView>();
    if (!view) platform::Log::Warn("SceneLoader : no loading view; loading \"", sceneName, "\" without one");
    if (view) view->Show();

    auto load = platform::SceneManager::Instance()->LoadSceneAsync(sceneName);
    while (!load->isDone()) {
        // Load progress 0.5 shows as 0.45.
        if (view) view->SetProgressDetails(0.9f * load->progress());
        co_await platform::NextFrame{};
    }
    if (action) action();

    const float duration = platform::Random::Range(0.5f, 1.0f);
    // A duration of 0.5 s gives a rate of 2, so `i` gains 2 per second and reaches 1 on time.
    const float rate = 1.0f / duration;
    float i = 0;
    while (i < 1) {
        i += platform::Time::deltaTime * rate;
        // The last step can overshoot 1, hence the cap.
        if (view) view->SetProgressDetails(0.9f + 0.1f * std::min(i, 1.0f));
        co_await platform::NextFrame{};
    }
    if (view) {
        view->SetProgressDetails(1);
        view->Hide();
    }
}
