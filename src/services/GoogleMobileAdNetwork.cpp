/*
 * Runs the other ad network on the same base: Start opens the SDK and requests both kinds of ad,
 * and the Attach methods wire each ad's events. Earning a reward and closing the ad are separate
 * events here, so the payout and the next load take separate paths. The handlers capture the
 * component but not the ad, and leave destroying ads to code outside them.
 */
#include "services/GoogleMobileAdNetwork.h"

#include "platform/core/Log.h"
#include "platform/services/LocalAdService.h"

using platform::Log;

void GoogleMobileAdNetwork::Start() {
    // The SDK's pause-the-app-while-showing switch only exists on iOS; nothing to set here.
    if (!OpenSdk(kNetworkName)) return;
    // Reached only with an open SDK; otherwise no ad is requested from here.
    LoadRewardedAd();
    LoadInterstitialAd();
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
    // The reward rule of this network: paid when earned; closing only loads the next ad.
    ad.onUserEarnedReward = [self] {
        // Passes false because the closed handler below requests the next ad; FbAudienceAdNetwork,
        // with no such separate step, passes true.
        if (self) self->StartRoutine(self->RewardedAtEndOfFrame(false));
    };
    ad.onClosed = [self] {
        Log::Info("HandleRewardedAdClosed event received");
        // Runs whether or not a reward was earned, so an ad closed early still leads to a new
        // request.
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
        // Unlike the rewarded ad, which reloads directly on closing, the interstitial goes on in a
        // routine.
        if (self) self->StartRoutine(self->InterstitialClosedAtEndOfFrame());
    };
    ad.onLeftApplication = [] { Log::Info("HandleInterstitialLeftApplication event received"); };
}

bool GoogleMobileAdNetwork::ShowRewardedAd() {
    return ShowOrLoad(rewardedAd_.get(), "Ad", &BaseAdNetwork::LoadRewardedAd);
}

bool GoogleMobileAdNetwork::ShowInterstitialAd() {
    return ShowOrLoad(interstitialAd_.get(), "InterstitialAd", &BaseAdNetwork::LoadInterstitialAd);
}
