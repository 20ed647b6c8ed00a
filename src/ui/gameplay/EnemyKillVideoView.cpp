/*
 * Plays one help video chosen by currentIndex, which CanShowVideoView sets and Show then relies
 * on. Show hooks the player's start callback and calls Init, which puts the view in its loading
 * state and starts playback. When the player reports the start, the loading circle goes and a
 * timed fill runs; the buttons return at its end. Hide undoes this: it stops the timer and player,
 * unhooks the callback and switches the camera off.
 */
#include "ui/gameplay/EnemyKillVideoView.h"

#include <algorithm>

#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/DemoVideoPlayer.h"
#include "platform/render/RenderTexture.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "ui/gameplay/YoutubeVideoManager.h"
#include "ui/views/BackButtonStack.h"

// currentIndex is not visited, since it is chosen at run time.
void EnemyKillVideoView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("listVideoURL", listVideoURL);
    v("videoLength", videoLength);
    v("listLevel", listLevel);
    v("listVideoTitle", listVideoTitle);
    v("listAnalyticsName", listAnalyticsName);
    v("listDemonstration", listDemonstration);
    v("youtubePlayer", youtubePlayer);
    v("imageFill", imageFill);
    v("textVideoTitle", textVideoTitle);
    v("objectLoadingCirlce", objectLoadingCirlce);
    v("objectParentButtons", objectParentButtons);
    v("rawImage", rawImage);
    v("textureWidth", textureWidth);
    v("textureHeight", textureHeight);
}

// The texture is created on first use and kept for later shows, so changing the width or height
// afterwards has no effect on it. The picture is pointed at it each time.
void EnemyKillVideoView::EnsureTexture() {
    if (!state_->texture)
        state_->texture = std::make_shared<platform::RenderTexture>(textureWidth, textureHeight);
    if (rawImage) rawImage->texture = state_->texture;
}

void EnemyKillVideoView::OnDisable() {
    // The player can sit on another object and outlive this view, so it is told to stop drawing
    // into the view's texture.
    if (youtubePlayer) youtubePlayer->SetTarget(nullptr);
    BaseView::OnDisable();
}

bool EnemyKillVideoView::CanShowVideoView() {
    const DataManager* data = DataManager::_instance;
    if (!data || data->playerData.zone != 0) return false;
    // The saved level counts from zero and the list from one: with level 4 and a list of 3, 5 the
    // search is for 5 and the index becomes 1. If a level is listed twice, the first entry wins.
    const auto at = std::find(listLevel.begin(), listLevel.end(), data->playerData.level + 1);
    // currentIndex keeps its former value here, so the result must be checked before Show.
    if (at == listLevel.end()) return false;
    currentIndex = static_cast<int>(at - listLevel.begin());
    return true;
}

// Checks the index against every list read during playback, so one list shorter than the others
// rules the entry out. listLevel is left out because it only serves the choice.
bool EnemyKillVideoView::HasVideo() const {
    const auto i = static_cast<std::size_t>(currentIndex);
    return currentIndex >= 0 && i < listVideoURL.size() && i < videoLength.size() &&
           i < listVideoTitle.size() && i < listAnalyticsName.size() && i < listDemonstration.size();
}

void EnemyKillVideoView::FindPlayer() {
    // The player sits on the manager's scene object, beside the camera it draws with.
    if (!youtubePlayer && YoutubeVideoManager::instance)
        youtubePlayer = YoutubeVideoManager::instance->GetComponent<platform::DemoVideoPlayer>();
}

void EnemyKillVideoView::Show() {
    if (!HasVideo()) {
        platform::Log::Error("EnemyKillVideoView : no video ", currentIndex, " in the lists");
        return;
    }
    FindPlayer();
    // Hooked before Init starts playback, so the start is not missed. The callback holds a Ref
    // instead of a bare pointer because the player may outlive the view.
    if (youtubePlayer)
        youtubePlayer->onVideoStarting =
            [self = platform::Ref<EnemyKillVideoView>(this)](const std::string& url) {
                if (self) self->OnYoutubeVideoStarting(url);
            };
    BackButtonStack::Push(this, [this] { OnCloseButtonClick(); });
    Init();
}

// Indexes the lists without a check of its own; Show has already passed HasVideo.
void EnemyKillVideoView::Init() {
    const auto i = static_cast<std::size_t>(currentIndex);
    // Ends an earlier playback before the target and the picture are set up again.
    if (youtubePlayer) youtubePlayer->Stop();
    if (objectLoadingCirlce) objectLoadingCirlce->SetActive(true);
    if (objectParentButtons) objectParentButtons->SetActive(false);
    if (imageFill) imageFill->gameObject()->SetActive(false);
    if (YoutubeVideoManager::instance) YoutubeVideoManager::instance->ToggleCamera(true);
    if (textVideoTitle) textVideoTitle->text = listVideoTitle[i];
    EnsureTexture();
    BaseView::Show();
    if (!youtubePlayer) {
        platform::Log::Error("EnemyKillVideoView : no video player");
        return;
    }
    youtubePlayer->SetTarget(state_->texture);
    youtubePlayer->Play(listDemonstration[i], listVideoURL[i]);
}

// The address is ignored; the report uses the entry chosen by currentIndex.
void EnemyKillVideoView::OnYoutubeVideoStarting(const std::string& /*url*/) {
    if (AnalyticsManager::Instance)
        AnalyticsManager::Instance->VideoTutorialShowed(
            listAnalyticsName[static_cast<std::size_t>(currentIndex)]);
    if (objectLoadingCirlce) objectLoadingCirlce->SetActive(false);
    StartProgress();
}

void EnemyKillVideoView::StartProgress() {
    // A repeated start or a replay restarts the fill; without the stop, two timers would move it
    // and show the buttons at different moments.
    StopRoutine(state_->progress);
    state_->progress = StartRoutine(Progress(videoLength[static_cast<std::size_t>(currentIndex)]));
}

// Follows the listed length, not the player's position, so a wrong length brings the buttons back
// too early or too late.
platform::Routine EnemyKillVideoView::Progress(float seconds) {
    if (imageFill) {
        imageFill->gameObject()->SetActive(true);
        imageFill->fillAmount = 0;
    }
    // Real time, as the video runs: the game behind the view may stand still.
    float i = 0;
    while (i < 1) {
        co_await platform::NextFrame{};
        // With a 20-second video, a frame of 0.1 s adds 0.005. A length of zero or less finishes
        // on the next frame instead of dividing by it.
        i = seconds > 0 ? std::min(i + platform::Time::unscaledDeltaTime / seconds, 1.0f) : 1;
        if (imageFill) imageFill->fillAmount = i;
    }
    if (imageFill) imageFill->gameObject()->SetActive(false);
    if (objectParentButtons) objectParentButtons->SetActive(true);
}

// Goes straight back to the fill without the loading circle, and hides the buttons until the fill
// ends again.
void EnemyKillVideoView::OnReplayButtonCLick() {
    if (objectParentButtons) objectParentButtons->SetActive(false);
    if (youtubePlayer) youtubePlayer->Replay();
    StartProgress();
}

void EnemyKillVideoView::OnGotoYoutubeButtonClick() {
    if (HasVideo()) platform::UrlOpener::Open(listVideoURL[static_cast<std::size_t>(currentIndex)]);
}

void EnemyKillVideoView::OnCloseButtonClick() {
    Hide();
}

void EnemyKillVideoView::Hide() {
    BackButtonStack::Remove(this);
    // Stopped here so that the timer cannot bring the buttons back on a closed view.
    StopRoutine(state_->progress);
    if (youtubePlayer) {
        // Cleared before Stop, so a late start report cannot restart the progress.
        youtubePlayer->onVideoStarting = nullptr;
        youtubePlayer->Stop();
    }
    // Pairs with the switch-on in Init.
    if (YoutubeVideoManager::instance) YoutubeVideoManager::instance->ToggleCamera(false);
    BaseView::Hide();
}
