/*
 * Sets up the view manager of a gameplay scene: it claims the static instance that Find reads,
 * maps the views and then starts the music if wanted. OnDestroy gives the instance up again.
 */
#include "ui/views/GameplayUIManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "services/SoundManager.h"

GameplayUIManager* GameplayUIManager::_instance = nullptr;

void GameplayUIManager::Fields(platform::FieldVisitor& v) {
    ViewManager::Fields(v);
    v("doPlayGamePlayMusic", doPlayGamePlayMusic);
}

void GameplayUIManager::Awake() {
    platform::ClaimInstance(_instance, this);
    MapViews();
    // With the music switched off, a missing SoundManager is not reported either.
    if (!doPlayGamePlayMusic) return;
    if (SoundManager::Instance)
        SoundManager::Instance->PlayGamePlayMusic();
    else
        platform::Log::Warn("GameplayUIManager : no SoundManager, gameplay music not started");
}

void GameplayUIManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}
