/*
 * Claims the static instance in Awake and gives it up in OnDestroy, so other code can reach the
 * video view and its camera through it; ToggleCamera does nothing when no camera is set.
 */
#include "ui/gameplay/YoutubeVideoManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/SingletonInstance.h"
#include "ui/gameplay/EnemyKillVideoView.h"

YoutubeVideoManager* YoutubeVideoManager::instance = nullptr;

void YoutubeVideoManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("enemyKillVideoView", enemyKillVideoView);
    v("camera", camera);
}

void YoutubeVideoManager::Awake() {
    platform::ClaimInstance(instance, this);
}

void YoutubeVideoManager::OnDestroy() {
    platform::ReleaseInstance(instance, this);
}

void YoutubeVideoManager::ToggleCamera(bool canShow) {
    if (camera) camera->SetActive(canShow);
}
