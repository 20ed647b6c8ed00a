#include "services/FbAudienceAdNetwork.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAdService.h"

using platform::Log;

namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void FbAudienceAdNetwork::Fields(platform::FieldVisitor& v) {
    BaseAdNetwork::Fields(v);
    v("androidAdData", androidAdData);
    v("androidTestAdData", androidTestAdData);
    v("testDeviceId", testDeviceId);
}

void FbAudienceAdNetwork::Awake() {
    const auto& chosen = Constants::isProductionBuild ? androidAdData : androidTestAdData;
    if (chosen) adData = *chosen;
    else Log::Error("FbAudienceAdNetwork : no ad data configured for this build");
    sdk_ = platform::LocalAdService::ForNetwork(kNetworkName);
    if (!sdk_) return;
    sdk_->Initialize(adData.appId);
    if (!Constants::isProductionBuild) sdk_->AddTestDevice(testDeviceId);
    LoadRewardedVideo();
    LoadInterstitial();
}

void FbAudienceAdNetwork::OnDestroy() {
    if (rewardedVideoAd_) rewardedVideoAd_->Destroy();
    if (interstitialAd_) interstitialAd_->Destroy();
}

void FbAudienceAdNetwork::LoadRewardedVideo() {
    if (!sdk_) return;
    rewardedVideoAd_ = sdk_->CreateRewardedAd(adData.rewardedAdId);
    rewardedVideoAd_->Register(gameObject());
    AttachRewardedCallbacks();
    rewardedVideoAd_->LoadAd();
}

void FbAudienceAdNetwork::LoadInterstitial() {
    if (!sdk_) return;
    interstitialAd_ = sdk_->CreateInterstitialAd(adData.interstitialAdId);
    interstitialAd_->Register(gameObject());
    AttachInterstitialCallbacks();
    interstitialAd_->LoadAd();
}

void FbAudienceAdNetwork::AttachRewardedCallbacks() {
    platform::Ref<FbAudienceAdNetwork> self(this);
    std::weak_ptr<platform::LocalRewardedAd> weak = rewardedVideoAd_;
    auto& ad = *rewardedVideoAd_;
    ad.onLoaded = [weak] {
        auto loaded = weak.lock();
        Log::Info("RewardedVideo ad loaded. ", TrueOrFalse(loaded && loaded->IsValid()));
    };
    ad.onFailedToLoad = [](const std::string& error) {
        Log::Info("RewardedVideo ad failed to load with error: ", error);
    };
    ad.onImpression = [] { Log::Info("RewardedVideo ad logged impression."); };
    ad.onClicked = [] { Log::Info("RewardedVideo ad clicked."); };
    ad.onClosed = [self, weak] {
        Log::Info("Rewarded video ad did close.");
        if (auto closed = weak.lock()) closed->Destroy();
        if (self) self->StartRoutine(self->RewardedClosedAtEndOfFrame());
    };
}

void FbAudienceAdNetwork::AttachInterstitialCallbacks() {
    platform::Ref<FbAudienceAdNetwork> self(this);
    std::weak_ptr<platform::LocalInterstitialAd> weak = interstitialAd_;
    auto& ad = *interstitialAd_;
    ad.onLoaded = [weak] {
        auto loaded = weak.lock();
        Log::Info("Interstitial ad loaded. ", TrueOrFalse(loaded && loaded->IsValid()));
    };
    ad.onFailedToLoad = [](const std::string& error) {
        Log::Info("Interstitial ad failed to load with error: ", error);
    };
    ad.onImpression = [] { Log::Info("Interstitial ad logged impression."); };
    ad.onClicked = [] { Log::Info("Interstitial ad clicked."); };
    ad.onClosed = [self, weak] {
        Log::Info("Interstitial ad did close.");
        if (auto closed = weak.lock()) closed->Destroy();
        if (self) self->StartRoutine(self->InterstitialClosedAtEndOfFrame());
    };
}

bool FbAudienceAdNetwork::ShowRewardedAd() {
    if (rewardedVideoAd_ && rewardedVideoAd_->IsValid()) {
        Log::Info("FbAudienceAdNetwork : Ad loaded so showing");
        rewardedVideoAd_->Show();
        return true;
    }
    Log::Info("FbAudienceAdNetwork : Ad not loaded so trying to load");
    LoadRewardedVideo();
    return false;
}

bool FbAudienceAdNetwork::ShowInterstitialAd() {
    if (interstitialAd_ && interstitialAd_->IsValid()) {
        Log::Info("FbAudienceAdNetwork : InterstitialAd loaded so showing");
        interstitialAd_->Show();
        return true;
    }
    Log::Info("FbAudienceAdNetwork : InterstitialAd not loaded so trying to load");
    LoadInterstitial();
    return false;
}

// Rewards and continuations touch game state, so they wait for the end of the frame.
platform::Routine FbAudienceAdNetwork::RewardedClosedAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    Log::Info("HandleRewardedAdRewarded event received.");
    OnRewardedAdWatched();
    LoadRewardedVideo();
}

platform::Routine FbAudienceAdNetwork::InterstitialClosedAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    Log::Info("HandleInterstitialClosed event received.");
    OnInterstitialAdWatched();
    LoadInterstitial();
}
