#include "services/AdManager.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "services/AnalyticsManager.h"
#include "services/BaseAdNetwork.h"
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/gameplay/ReviveView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/menus/MainView.h"
#include "ui/views/UIManager.h"

AdManager* AdManager::Instance = nullptr;

namespace {

AnalyticsManager* Analytics() { return AnalyticsManager::Instance; }

}  // namespace

void AdManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("fbAdNetwork", fbAdNetwork);
    v("googleAdNetwork", googleAdNetwork);
}

void AdManager::Awake() { Instance = this; }

void AdManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Both kinds of request share one counter, so the networks take turns whatever was asked for,
// and a network that had nothing ready does not get the next try too.
BaseAdNetwork* AdManager::NextNetwork() {
    BaseAdNetwork* network = counter % 2 == 0 ? googleAdNetwork.get() : fbAdNetwork.get();
    ++counter;
    if (!network) platform::Log::Error("AdManager : ad network ", counter % 2 == 1 ? "google" : "fb", " is not set");
    return network;
}

bool AdManager::ShowAd(WatchReson reason) {
    watchReson = reason;
    BaseAdNetwork* network = NextNetwork();
    return network && network->ShowRewardedAd();
}

bool AdManager::ShowInterstitialAd(WatchResonInterstitial reason) {
    watchResonInterstitial = reason;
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

void AdManager::OnRewardedAdWatched() {
    switch (watchReson) {
        case WatchReson::FreeCoin: GiveFreeCoins(); break;
        case WatchReson::DoubleCoin: GiveDoubleCoins(); break;
        case WatchReson::FreeEnergy: GiveFreeEnergy(); break;
        case WatchReson::Revive: GiveRevive(); break;
        case WatchReson::SpinWheel: GiveFreeSpin(); break;
    }
}

void AdManager::GiveFreeCoins() {
    platform::Log::Info("Free Coins Ad Watched");
    MainView* mainView = UIManager::Find<MainView>();
    if (mainView && mainView->IsActive()) mainView->GiveAdFreeCoins();
    if (Analytics()) Analytics()->AdForFreeCoinSuccess();
}

void AdManager::GiveDoubleCoins() {
    platform::Log::Info("Double Coins Ad Watched");
    if (auto* complete = GameplayUIManager::Find<LevelCompleteView>(); complete && complete->IsActive()) complete->GiveDoubleReward();
    else if (auto* over = GameplayUIManager::Find<GameoverView>(); over && over->IsActive()) over->GiveDoubleReward();
    if (Analytics()) Analytics()->AdForDoubleCoinSuccess();
}

void AdManager::GiveFreeEnergy() {
    platform::Log::Info("Free Energy Ad Watched");
    if (LivesSystem::Instance) {
        LivesSystem::Instance->AddLife();
        LivesSystem::Instance->AddLife();
    } else {
        platform::Log::Error("AdManager : no LivesSystem for the free energy");
    }
    auto* popup = GlobalUIManager::Find<MessagePopupView>();
    if (popup) popup->ShowView(Constants::MSG_AD_FREE_ENERGY, 1);
    if (Analytics()) Analytics()->AdForFreeEnergySuccess();
}

void AdManager::GiveRevive() {
    platform::Log::Info("Revive Ad Watched");
    if (auto* revive = GameplayUIManager::Find<ReviveView>()) revive->RevivePlayer();
    if (Analytics()) Analytics()->ReviveSuccess(ReviveUsing::Ad);
}

void AdManager::GiveFreeSpin() {
    platform::Log::Info("Spin wheel Ad watched");
    // The spin wheel's free spin is granted here once the spin wheel exists.
}

void AdManager::OnInterstitialAdWatched() {
    platform::Log::Info("Interstitial for ", EnumName(watchResonInterstitial), " Watched");
    switch (watchResonInterstitial) {
        case WatchResonInterstitial::LevelSuccessNext:
            if (auto* view = GameplayUIManager::Find<LevelCompleteView>()) view->OnNextButtonClick();
            break;
        case WatchResonInterstitial::LevelSuccessHome:
            if (auto* view = GameplayUIManager::Find<LevelCompleteView>()) view->OnHomeButtonClick();
            break;
        case WatchResonInterstitial::LevelFailRetry:
            if (auto* view = GameplayUIManager::Find<GameoverView>()) view->OnRetryButtonClick();
            break;
        case WatchResonInterstitial::LevelFailHome:
            if (auto* view = GameplayUIManager::Find<GameoverView>()) view->HomeButtonClick();
            break;
    }
    if (Analytics()) Analytics()->InterstitialAdSuccess();
}
