#include "services/GoogleMobileAdNetwork.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAdService.h"

using platform::Log;

void GoogleMobileAdNetwork::Fields(platform::FieldVisitor& v) {
    BaseAdNetwork::Fields(v);
    v("androidAdData", androidAdData);
    v("androidTestAdData", androidTestAdData);
}

void GoogleMobileAdNetwork::Start() {
    const auto& chosen = Constants::isProductionBuild ? androidAdData : androidTestAdData;
    if (chosen) adData = *chosen;
    else Log::Error("GoogleMobileAdNetwork : no ad data configured for this build");
    // The SDK's pause-the-app-while-showing switch only exists on iOS; nothing to set here.
    sdk_ = platform::LocalAdService::ForNetwork(kNetworkName);
    if (!sdk_) return;
    sdk_->Initialize(adData.appId);
    LoadRewardedAd();
    LoadInterstitialAd();
}

void GoogleMobileAdNetwork::OnDestroy() {
    if (rewardedAd_) rewardedAd_->Destroy();
    if (interstitialAd_) interstitialAd_->Destroy();
}

void GoogleMobileAdNetwork::LoadRewardedAd() {
    if (!sdk_) return;
    // An ad still on screen keeps running on its own: the service holds it until it closes.
    rewardedAd_ = sdk_->CreateRewardedAd(adData.rewardedAdId);
    AttachRewardedHandlers();
    rewardedAd_->LoadAd();
}

void GoogleMobileAdNetwork::LoadInterstitialAd() {
    if (!sdk_) return;
    if (interstitialAd_) interstitialAd_->Destroy();
    interstitialAd_ = sdk_->CreateInterstitialAd(adData.interstitialAdId);
    AttachInterstitialHandlers();
    interstitialAd_->LoadAd();
}

void GoogleMobileAdNetwork::AttachRewardedHandlers() {
    platform::Ref<GoogleMobileAdNetwork> self(this);
    auto& ad = *rewardedAd_;
    ad.onLoaded = [] { Log::Info("HandleRewardedAdLoaded event received"); };
    ad.onFailedToLoad = [](const std::string& message) {
        Log::Info("HandleRewardedAdFailedToLoad event received with message: ", message);
    };
    ad.onOpening = [] { Log::Info("HandleRewardedAdOpening event received"); };
    ad.onFailedToShow = [](const std::string& message) {
        Log::Info("HandleRewardedAdFailedToShow event received with message: ", message);
    };
    ad.onUserEarnedReward = [self] {
        if (self) self->StartRoutine(self->RewardEarnedAtEndOfFrame());
    };
    ad.onClosed = [self] {
        Log::Info("HandleRewardedAdClosed event received");
        if (self) self->LoadRewardedAd();
    };
}

void GoogleMobileAdNetwork::AttachInterstitialHandlers() {
    platform::Ref<GoogleMobileAdNetwork> self(this);
    auto& ad = *interstitialAd_;
    ad.onLoaded = [] { Log::Info("HandleInterstitialLoaded event received"); };
    ad.onFailedToLoad = [](const std::string& message) {
        Log::Info("HandleInterstitialFailedToLoad event received with message: ", message);
    };
    ad.onOpening = [] { Log::Info("HandleInterstitialOpened event received"); };
    ad.onClosed = [self] {
        if (self) self->StartRoutine(self->InterstitialClosedAtEndOfFrame());
    };
    ad.onLeftApplication = [] { Log::Info("HandleInterstitialLeftApplication event received"); };
}

bool GoogleMobileAdNetwork::ShowRewardedAd() {
    if (rewardedAd_ && rewardedAd_->IsLoaded()) {
        Log::Info("GoogleMobileAdNetwork : Ad loaded so showing");
        rewardedAd_->Show();
        return true;
    }
    Log::Info("GoogleMobileAdNetwork : Ad not loaded so trying to load");
    LoadRewardedAd();
    return false;
}

bool GoogleMobileAdNetwork::ShowInterstitialAd() {
    if (interstitialAd_ && interstitialAd_->IsLoaded()) {
        Log::Info("GoogleMobileAdNetwork : InterstitialAd loaded so showing");
        interstitialAd_->Show();
        return true;
    }
    Log::Info("GoogleMobileAdNetwork : InterstitialAd not loaded so trying to load");
    LoadInterstitialAd();
    return false;
}

// The SDK's callbacks come in outside the game's own step; game state changes wait for the frame's end.
platform::Routine GoogleMobileAdNetwork::RewardEarnedAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    Log::Info("HandleRewardedAdRewarded event received.");
    OnRewardedAdWatched();
}

platform::Routine GoogleMobileAdNetwork::InterstitialClosedAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    Log::Info("HandleInterstitialClosed event received.");
    OnInterstitialAdWatched();
    LoadInterstitialAd();
}
