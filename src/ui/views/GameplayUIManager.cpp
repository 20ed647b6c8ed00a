#include "ui/views/GameplayUIManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "services/SoundManager.h"

GameplayUIManager* GameplayUIManager::_instance = nullptr;

void GameplayUIManager::Fields(platform::FieldVisitor& v) {
    ViewManager::Fields(v);
    v("doPlayGamePlayMusic", doPlayGamePlayMusic);
}

void GameplayUIManager::Awake() {
    _instance = this;
    MapViews();
    if (!doPlayGamePlayMusic) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayGamePlayMusic();
    else platform::Log::Warn("GameplayUIManager : no SoundManager, gameplay music not started");
}

void GameplayUIManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}
