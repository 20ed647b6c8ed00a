#include "services/BaseAdNetwork.h"

#include "platform/core/Log.h"
#include "services/AdManager.h"

bool BaseAdNetwork::ShowRewardedAd() { return false; }

bool BaseAdNetwork::ShowInterstitialAd() { return false; }

void BaseAdNetwork::OnRewardedAdWatched() {
    if (AdManager::Instance) AdManager::Instance->OnRewardedAdWatched();
    else platform::Log::Error("BaseAdNetwork : no AdManager for a watched rewarded ad");
}

void BaseAdNetwork::OnInterstitialAdWatched() {
    if (AdManager::Instance) AdManager::Instance->OnInterstitialAdWatched();
    else platform::Log::Error("BaseAdNetwork : no AdManager for a watched interstitial");
}
