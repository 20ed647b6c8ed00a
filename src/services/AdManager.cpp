#include "services/AdManager.h"

#include <utility>

#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "services/AnalyticsManager.h"
#include "services/BaseAdNetwork.h"

AdManager* AdManager::Instance = nullptr;

namespace {

AnalyticsManager* Analytics() {
    return AnalyticsManager::Instance;
}

const char* RewardLogLine(WatchReson reason) {
    switch (reason) {
        case WatchReson::FreeCoin:
            return "Free Coins Ad Watched";
        case WatchReson::DoubleCoin:
            return "Double Coins Ad Watched";
        case WatchReson::FreeEnergy:
            return "Free Energy Ad Watched";
        case WatchReson::Revive:
            return "Revive Ad Watched";
        case WatchReson::SpinWheel:
            return "Spin wheel Ad watched";
    }
    return "Rewarded Ad Watched";
}

// Runs a copy: the continuation may ask for the next ad, which replaces the stored one.
void Run(const AdManager::AdWatched& onWatched) {
    if (const AdManager::AdWatched then = onWatched) then();
}

}  // namespace

void AdManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("fbAdNetwork", fbAdNetwork);
    v("googleAdNetwork", googleAdNetwork);
}

void AdManager::Awake() {
    platform::ClaimInstance(Instance, this);
}

void AdManager::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

// Both kinds of request share one counter, so the networks take turns whatever was asked for,
// and a network that had nothing ready does not get the next try too.
BaseAdNetwork* AdManager::NextNetwork() {
    BaseAdNetwork* network = counter % 2 == 0 ? googleAdNetwork.get() : fbAdNetwork.get();
    ++counter;
    if (!network)
        platform::Log::Error("AdManager : ad network ", counter % 2 == 1 ? "google" : "fb", " is not set");
    return network;
}

bool AdManager::ShowAd(WatchReson reason, AdWatched onWatched) {
    watchReson = reason;
    onRewardedAdWatched_ = std::move(onWatched);
    BaseAdNetwork* network = NextNetwork();
    return network && network->ShowRewardedAd();
}

bool AdManager::ShowInterstitialAd(WatchResonInterstitial reason, AdWatched onWatched) {
    watchResonInterstitial = reason;
    onInterstitialAdWatched_ = std::move(onWatched);
    if (!CanShowInterstitial()) return false;
    if (Analytics()) Analytics()->InterstitialAdAttempt();
    BaseAdNetwork* network = NextNetwork();
    return network && network->ShowInterstitialAd();
}

// Interstitials only between the early levels of the first zone, from the third level on.
bool AdManager::CanShowInterstitial() const {
    if (!DataManager::_instance) return false;
    const PlayerData& data = DataManager::_instance->playerData;
    return data.zone == 0 && data.level + 1 > 2;
}

// The energy is the game's own; what a screen shows or pays is its continuation.
void AdManager::OnRewardedAdWatched() {
    platform::Log::Info(RewardLogLine(watchReson));
    if (watchReson == WatchReson::FreeEnergy) GiveFreeEnergy();
    Run(onRewardedAdWatched_);
    ReportRewardSuccess();
}

void AdManager::GiveFreeEnergy() {
    if (!LivesSystem::Instance) {
        platform::Log::Error("AdManager : no LivesSystem for the free energy");
        return;
    }
    LivesSystem::Instance->AddLife();
    LivesSystem::Instance->AddLife();
}

void AdManager::ReportRewardSuccess() const {
    if (!Analytics()) return;
    switch (watchReson) {
        case WatchReson::FreeCoin:
            Analytics()->AdForFreeCoinSuccess();
            break;
        case WatchReson::DoubleCoin:
            Analytics()->AdForDoubleCoinSuccess();
            break;
        case WatchReson::FreeEnergy:
            Analytics()->AdForFreeEnergySuccess();
            break;
        case WatchReson::Revive:
            Analytics()->ReviveSuccess(ReviveUsing::Ad);
            break;
        case WatchReson::SpinWheel:
            break;  // the spin wheel reports its own spins
    }
}

void AdManager::OnInterstitialAdWatched() {
    platform::Log::Info("Interstitial for ", EnumName(watchResonInterstitial), " Watched");
    Run(onInterstitialAdWatched_);
    if (Analytics()) Analytics()->InterstitialAdSuccess();
}
