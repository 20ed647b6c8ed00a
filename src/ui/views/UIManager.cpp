/*
 * Brings up the menu scene: it claims the instance, maps the views, shows the main view and starts
 * the menu music. A missing view or sound manager is logged and the remaining steps still run.
 */
#include "ui/views/UIManager.h"

#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "services/SoundManager.h"
#include "ui/menus/MainView.h"

UIManager* UIManager::_instance = nullptr;

void UIManager::Awake() {
    platform::ClaimInstance(_instance, this);
    // Comes before GetView, which looks up the mapped views.
    MapViews();
    if (auto* main = GetView<MainView>())
        main->ShowView();
    else
        platform::Log::Warn("UIManager : no MainView in this scene");
    if (SoundManager::Instance)
        SoundManager::Instance->PlayMainMenuMusic();
    else
        platform::Log::Warn("UIManager : no SoundManager, main-menu music not started");
}

void UIManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}
