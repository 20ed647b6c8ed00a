#pragma once
// The one entry point for ads: alternates between the two networks and, when an ad is done,
// logs and reports it and runs what its requester asked to happen next: the screen's reward, or
// the button action the ad interrupted.
#include <functional>

#include "core/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseAdNetwork;

class AdManager : public platform::Component {
    ZINTRA_COMPONENT(AdManager)
public:
    static AdManager* Instance;

    // The requester's continuation of a watched ad. It may outlive the screen that gave it, so it
    // checks that its screen is still there.
    using AdWatched = std::function<void()>;

    platform::Ref<BaseAdNetwork> fbAdNetwork;
    platform::Ref<BaseAdNetwork> googleAdNetwork;
    WatchReson watchReson = WatchReson::FreeCoin;
    WatchResonInterstitial watchResonInterstitial = WatchResonInterstitial::LevelSuccessNext;
    int counter = 0;

    // Each request replaces the reason and the continuation of the one before, shown or not.
    bool ShowAd(WatchReson reason, AdWatched onWatched = {});
    bool ShowInterstitialAd(WatchResonInterstitial reason, AdWatched onWatched = {});
    bool CanShowInterstitial() const;
    void OnRewardedAdWatched();
    void OnInterstitialAdWatched();

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    BaseAdNetwork* NextNetwork();
    void GiveFreeEnergy();
    void ReportRewardSuccess() const;

    AdWatched onRewardedAdWatched_;
    AdWatched onInterstitialAdWatched_;
};
