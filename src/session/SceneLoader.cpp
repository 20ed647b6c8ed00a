/*
 * LoadScene starts a routine that shows the loading view, polls the load once a frame, runs the
 * action and then fills the last tenth of the bar. An AssetError from the load or the action is
 * kept and dealt with at one point after both. LoadFailed then either passes it to GameManager or
 * parks it in fatal_, from where Update throws it.
 */
#include "session/SceneLoader.h"

#include <algorithm>

#include "core/Constants.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "session/GameManager.h"
#include "ui/menus/LoadingView.h"
#include "ui/views/GlobalUIManager.h"

SceneLoader* SceneLoader::Instance = nullptr;

void SceneLoader::Awake() {
    if (!Instance) platform::ClaimInstance(Instance, this);
}

// A routine's exception stops only the routine; a fatal load error has to end the frame loop.
void SceneLoader::Update() {
    if (!fatal_) return;
    // Copied out first because reset destroys the stored error; clearing it before the throw means
    // it is raised once.
    const platform::AssetError error = *fatal_;
    fatal_.reset();
    throw error;
}

void SceneLoader::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

void SceneLoader::LoadScene(const std::string& sceneName, std::function<void()> action) {
    StartRoutine(LoadRoutine(sceneName, std::move(action)));
}

// Both parameters are taken by value since the routine outlives the call: a reference to the
// caller's string could dangle after the first wait.
platform::Routine SceneLoader::LoadRoutine(std::string sceneName, std::function<void()> action) {
    LoadingView* view = GlobalUIManager::Find<LoadingView>();
    if (!view) platform::Log::Warn("SceneLoader : no loading view; loading \"", sceneName, "\" without one");
    if (view) view->Show();

    // Templates and animator graphs are compiled when the scene is read, and the action builds the
    // level: either may meet a broken asset, which must not leave the loading view up for good.
    std::optional<platform::AssetError> failed;
    std::shared_ptr<platform::SceneLoadOperation> load;
    try {
        load = platform::SceneManager::Instance()->LoadSceneAsync(sceneName);
    } catch (const platform::AssetError& e) {
        failed = e;
    }
    // When the load threw, load is still null, so failed has to be tested first. A progress of 0.5
    // shows as 0.45 on the bar.
    while (!failed && !load->isDone()) {
        if (view) view->SetProgressDetails(0.9f * load->progress());
        co_await platform::NextFrame{};
    }
    if (!failed && action) {
        try {
            action();
        } catch (const platform::AssetError& e) {
            failed = e;
        }
    }
    if (failed) {
        // Hidden before the report, because GameManager answers with a new load that shows this
        // same view again.
        if (view) view->Hide();
        LoadFailed(sceneName, *failed);
        co_return;
    }

    const float duration = platform::Random::Range(0.5f, 1.0f);
    // A duration of 0.5 gives a rate of 2, so frames of 0.02 s add 0.04 each and the bar fills in
    // about 25 frames. The cap on i below keeps the last step from passing 1.
    const float rate = 1.0f / duration;
    float i = 0;
    while (i < 1) {
        i += platform::Time::deltaTime * rate;
        if (view) view->SetProgressDetails(0.9f + 0.1f * std::min(i, 1.0f));
        co_await platform::NextFrame{};
    }
    if (view) {
        view->SetProgressDetails(1);
        view->Hide();
    }
}

void SceneLoader::LoadFailed(const std::string& sceneName, const platform::AssetError& error) {
    platform::Log::Error("SceneLoader : could not load \"", sceneName, "\": ", error.what());
    if (sceneName == Constants::MAIN_SCENE || !GameManager::_instance) {
        fatal_ = error;
        return;
    }
    GameManager::_instance->SceneLoadFailed(sceneName, error);
}
