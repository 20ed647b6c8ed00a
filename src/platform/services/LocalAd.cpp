/*
 * Guards the state changes of one ad and hands the work of loading and showing to the service,
 * which it may have lost. Destroy is final: later loads and shows are turned away.
 */
#include "platform/services/LocalAd.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAdService.h"

namespace platform {

LocalAd::LocalAd(Kind kind, std::string adUnitId, LocalAdService* service)
    : kind_(kind), adUnitId_(std::move(adUnitId)), service_(service) {}

void LocalAd::LoadAd() {
    if (state_ == State::Destroyed || state_ == State::Showing) {
        Log::Warn("LocalAdService : ad ", adUnitId_, " cannot load while ",
                  state_ == State::Destroyed ? "destroyed" : "on screen");
        return;
    }
    if (!service_) {
        Log::Error("LocalAdService : ad ", adUnitId_, " has lost its service");
        return;
    }
    state_ = State::Loading;
    // Loading again while a load is running starts the count from zero.
    loadElapsed_ = 0;
    service_->StartLoad(*this);
}

bool LocalAd::Show() {
    if (state_ == State::Destroyed || !service_) return false;
    return service_->StartShow(*this);
}

void LocalAd::Destroy() {
    if (state_ == State::Destroyed) return;
    // Remembered now, because the next line overwrites the state.
    const bool onScreen = state_ == State::Showing;
    // Set first, so a nested Destroy returns at once.
    state_ = State::Destroyed;
    onLoaded = nullptr;
    onFailedToLoad = nullptr;
    onOpening = nullptr;
    onFailedToShow = nullptr;
    onImpression = nullptr;
    onClicked = nullptr;
    onClosed = nullptr;
    onLeftApplication = nullptr;
    // This handler exists only in the rewarded subclass.
    if (auto* rewarded = dynamic_cast<LocalRewardedAd*>(this)) rewarded->onUserEarnedReward = nullptr;
    if (service_) {
        // The handlers are already empty here, so ending the show cannot reach them.
        if (onScreen) service_->FinishShow(false);
        service_->Forget(*this);
    }
}

void LocalAd::Register(GameObject* owner) {
    registered_ = true;
    owner_ = owner;
}

}  // namespace platform
