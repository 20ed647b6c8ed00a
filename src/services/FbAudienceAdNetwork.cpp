/*
 * Drives one ad network through the base class: waking opens the SDK and starts the first two
 * loads, and the two Attach methods fill the current ad's callbacks. A rewarded or interstitial ad
 * that closes is destroyed at once, while the work that follows runs as a routine on this
 * component. The callbacks hold the ad weakly and test their reference to the component before
 * using it.
 */
#include "services/FbAudienceAdNetwork.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAdService.h"

using platform::Log;

namespace {

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void FbAudienceAdNetwork::Fields(platform::FieldVisitor& v) {
    BaseAdNetwork::Fields(v);
    v("testDeviceId", testDeviceId);
}

void FbAudienceAdNetwork::Awake() {
    // When the SDK does not open, no test device is registered and neither ad is loaded.
    if (!OpenSdk(kNetworkName)) return;
    // Comes before the two loads so that the first requests are already made with the test device
    // known.
    if (!Constants::isProductionBuild) sdk_->AddTestDevice(testDeviceId);
    LoadRewardedAd();
    LoadInterstitialAd();
}

void FbAudienceAdNetwork::PrepareAd(platform::LocalAd& ad) {
    ad.Register(gameObject());
}

void FbAudienceAdNetwork::AttachRewardedHandlers() {
    platform::Ref<FbAudienceAdNetwork> self(this);
    // The callbacks are stored inside the ad itself, so a shared pointer captured here would make
    // the ad own itself and never be freed.
    std::weak_ptr<platform::LocalRewardedAd> weak = rewardedAd_;
    auto& ad = *rewardedAd_;
    ad.onLoaded = [weak] {
        auto loaded = weak.lock();
        Log::Info("RewardedVideo ad loaded. ", TrueOrFalse(loaded && loaded->IsValid()));
    };
    ad.onFailedToLoad = [](const std::string& error) {
        Log::Info("RewardedVideo ad failed to load with error: ", error);
    };
    ad.onImpression = [] { Log::Info("RewardedVideo ad logged impression."); };
    ad.onClicked = [] { Log::Info("RewardedVideo ad clicked."); };
    // The reward rule of this network: paid on closing, then the next ad loads.
    ad.onClosed = [self, weak] {
        Log::Info("Rewarded video ad did close.");
        // The lock keeps the ad alive for the length of its own Destroy call.
        if (auto closed = weak.lock()) closed->Destroy();
        if (self) self->StartRoutine(self->RewardedAtEndOfFrame(true));
    };
}

void FbAudienceAdNetwork::AttachInterstitialHandlers() {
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
    // The pointer is null when no ad is held, and the loader passed along must be the one for the
    // same kind of ad.
    return ShowOrLoad(rewardedAd_.get(), "Ad", &BaseAdNetwork::LoadRewardedAd);
}

bool FbAudienceAdNetwork::ShowInterstitialAd() {
    return ShowOrLoad(interstitialAd_.get(), "InterstitialAd", &BaseAdNetwork::LoadInterstitialAd);
}
