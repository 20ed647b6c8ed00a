#pragma once
// The one entry point for ads: alternates between the two networks and, when an ad is done,
// grants the reward or continues the button action the ad interrupted.
#include "core/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseAdNetwork;

class AdManager : public platform::Component {
    ZINTRA_COMPONENT(AdManager)
public:
    static AdManager* Instance;

    platform::Ref<BaseAdNetwork> fbAdNetwork;
    platform::Ref<BaseAdNetwork> googleAdNetwork;
    WatchReson watchReson = WatchReson::FreeCoin;
    WatchResonInterstitial watchResonInterstitial = WatchResonInterstitial::LevelSuccessNext;
    int counter = 0;

    bool ShowAd(WatchReson reason);
    bool ShowInterstitialAd(WatchResonInterstitial reason);
    bool CanShowInterstitial() const;
    void OnRewardedAdWatched();
    void OnInterstitialAdWatched();

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    BaseAdNetwork* NextNetwork();
    void GiveFreeCoins();
    void GiveDoubleCoins();
    void GiveFreeEnergy();
    void GiveRevive();
    void GiveFreeSpin();
};
