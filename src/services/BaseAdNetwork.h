#pragma once
// One ad network behind the ad manager. A network shows what it has ready and, once an ad is over,
// hands the result back to the ad manager, which knows why the ad was asked for. The networks over
// the ad SDK share their set-up, loading, showing and end-of-frame hand-over here; each keeps its
// own handlers and when it pays a rewarded ad.
#include <memory>

#include "core/AdData.h"
#include "platform/Fwd.h"
#include "platform/assets/ConfigRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class BaseAdNetwork : public platform::Component {
    ZINTRA_COMPONENT(BaseAdNetwork)
public:
    platform::ConfigRef<AdData> androidAdData;
    platform::ConfigRef<AdData> androidTestAdData;
    AdData adData;  // the record in use, chosen on set-up by the build switch

    // True when an ad is on its way to the screen; the base network never has one.
    virtual bool ShowRewardedAd();
    virtual bool ShowInterstitialAd();

    void OnRewardedAdWatched();
    void OnInterstitialAdWatched();

    // A fresh ad of each kind, with this network's handlers, starts loading (nothing without an SDK).
    void LoadRewardedAd();
    void LoadInterstitialAd();

    const std::shared_ptr<platform::LocalRewardedAd>& rewardedAd() const { return rewardedAd_; }
    const std::shared_ptr<platform::LocalInterstitialAd>& interstitialAd() const { return interstitialAd_; }

    void Fields(platform::FieldVisitor& v) override;
    void OnDestroy() override;

protected:
    // Chooses `adData` and opens the SDK of `network`; false when there is none.
    bool OpenSdk(const char* network);
    // Shows `ad` when it is ready; otherwise logs so, starts a new load and answers false. `what`
    // names the kind in the log ("Ad", "InterstitialAd").
    bool ShowOrLoad(platform::LocalAd* ad, const char* what, void (BaseAdNetwork::*load)());

    // The SDK reports outside the game's own step; what changes game state waits for the frame's end.
    platform::Routine RewardedAtEndOfFrame(bool loadNext);
    platform::Routine InterstitialClosedAtEndOfFrame();

    // The network's own handlers on a just created ad, and what it does to one before loading.
    virtual void AttachRewardedHandlers() {}
    virtual void AttachInterstitialHandlers() {}
    virtual void PrepareAd(platform::LocalAd&) {}

    bool destroysReplacedInterstitial = false;  // a new interstitial ends the one it replaces
    platform::Ref<platform::LocalAdService> sdk_;
    std::shared_ptr<platform::LocalRewardedAd> rewardedAd_;
    std::shared_ptr<platform::LocalInterstitialAd> interstitialAd_;
};
