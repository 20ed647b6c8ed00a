/*
 * Carries an ad from SDK set-up to the hand-over of its result. OpenSdk must succeed first,
 * because the load methods do nothing without an SDK. Showing an ad that is not ready starts a
 * load instead, and once an ad is over an end-of-frame routine reports to the ad manager and may
 * load the next one.
 */
#include "services/BaseAdNetwork.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAdService.h"
#include "services/AdManager.h"

using platform::Log;

void BaseAdNetwork::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("androidAdData", androidAdData);
    v("androidTestAdData", androidTestAdData);
}

bool BaseAdNetwork::ShowRewardedAd() {
    return false;
}

bool BaseAdNetwork::ShowInterstitialAd() {
    return false;
}

void BaseAdNetwork::OnRewardedAdWatched() {
    if (AdManager::Instance)
        AdManager::Instance->OnRewardedAdWatched();
    else
        Log::Error("BaseAdNetwork : no AdManager for a watched rewarded ad");
}

void BaseAdNetwork::OnInterstitialAdWatched() {
    if (AdManager::Instance)
        AdManager::Instance->OnInterstitialAdWatched();
    else
        Log::Error("BaseAdNetwork : no AdManager for a watched interstitial");
}

// The result speaks only for the SDK. A missing record is logged, but set-up goes on with adData
// as it was.
bool BaseAdNetwork::OpenSdk(const char* network) {
    const auto& chosen = Constants::isProductionBuild ? androidAdData : androidTestAdData;
    if (chosen)
        adData = *chosen;
    else
        Log::Error(TypeName(), " : no ad data configured for this build");
    sdk_ = platform::LocalAdService::ForNetwork(network);
    if (!sdk_) return false;
    sdk_->Initialize(adData.appId);
    return true;
}

void BaseAdNetwork::OnDestroy() {
    if (rewardedAd_) rewardedAd_->Destroy();
    if (interstitialAd_) interstitialAd_->Destroy();
}

void BaseAdNetwork::LoadRewardedAd() {
    if (!sdk_) return;
    // An ad still on screen keeps running on its own: the service holds it until it closes.
    rewardedAd_ = sdk_->CreateRewardedAd(adData.rewardedAdId);
    // Preparation and handlers come before LoadAd, so an event fired during loading already finds
    // its handler.
    PrepareAd(*rewardedAd_);
    AttachRewardedHandlers();
    rewardedAd_->LoadAd();
}

void BaseAdNetwork::LoadInterstitialAd() {
    if (!sdk_) return;
    // The old ad must be ended before the assignment below, which drops this object's pointer to
    // it.
    if (destroysReplacedInterstitial && interstitialAd_) interstitialAd_->Destroy();
    interstitialAd_ = sdk_->CreateInterstitialAd(adData.interstitialAdId);
    PrepareAd(*interstitialAd_);
    AttachInterstitialHandlers();
    interstitialAd_->LoadAd();
}

// A null ad counts as not loaded. A first call with nothing ready therefore returns false and
// starts a load, and a later call, once that ad has loaded, shows it and returns true. Passing the
// loader as a member pointer lets both kinds of ad share this path.
bool BaseAdNetwork::ShowOrLoad(platform::LocalAd* ad, const char* what, void (BaseAdNetwork::*load)()) {
    if (ad && ad->IsLoaded()) {
        Log::Info(TypeName(), " : ", what, " loaded so showing");
        ad->Show();
        return true;
    }
    Log::Info(TypeName(), " : ", what, " not loaded so trying to load");
    (this->*load)();
    return false;
}

platform::Routine BaseAdNetwork::RewardedAtEndOfFrame(bool loadNext) {
    co_await platform::EndOfFrame{};
    Log::Info("HandleRewardedAdRewarded event received.");
    // The result is handed over before the next load, which replaces the stored ad.
    OnRewardedAdWatched();
    if (loadNext) LoadRewardedAd();
}

platform::Routine BaseAdNetwork::InterstitialClosedAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    Log::Info("HandleInterstitialClosed event received.");
    OnInterstitialAdWatched();
    LoadInterstitialAd();
}
