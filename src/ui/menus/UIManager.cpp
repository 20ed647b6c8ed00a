#include "ui/menus/UIManager.h"

#include "platform/core/Log.h"
#include "services/SoundManager.h"

UIManager* UIManager::_instance = nullptr;

void UIManager::Awake() {
    _instance = this;
    MapViews();
    // TODO(main menu): GetView<MainView>()->ShowView(); — add here, before the music, with MainView.
    if (SoundManager::Instance) SoundManager::Instance->PlayMainMenuMusic();
    else platform::Log::Warn("UIManager : no SoundManager, main-menu music not started");
}

void UIManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}
