#pragma once
// The first ad network. It pays a rewarded ad out when the network reports the reward earned,
// so an ad closed before its end gives nothing.
#include <memory>

#include "core/AdData.h"
#include "platform/Fwd.h"
#include "platform/assets/ConfigRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "services/BaseAdNetwork.h"

class GoogleMobileAdNetwork : public BaseAdNetwork {
    ZINTRA_COMPONENT(GoogleMobileAdNetwork)
public:
    static constexpr const char* kNetworkName = "google";

    platform::ConfigRef<AdData> androidAdData;
    platform::ConfigRef<AdData> androidTestAdData;
    AdData adData;  // the record in use, chosen on start by the build switch

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    bool ShowRewardedAd() override;
    bool ShowInterstitialAd() override;

    void LoadRewardedAd();
    void LoadInterstitialAd();

    const std::shared_ptr<platform::LocalRewardedAd>& rewardedAd() const { return rewardedAd_; }
    const std::shared_ptr<platform::LocalInterstitialAd>& interstitialAd() const { return interstitialAd_; }

private:
    void AttachRewardedHandlers();
    void AttachInterstitialHandlers();
    platform::Routine RewardEarnedAtEndOfFrame();
    platform::Routine InterstitialClosedAtEndOfFrame();

    platform::Ref<platform::LocalAdService> sdk_;
    std::shared_ptr<platform::LocalRewardedAd> rewardedAd_;
    std::shared_ptr<platform::LocalInterstitialAd> interstitialAd_;
};
