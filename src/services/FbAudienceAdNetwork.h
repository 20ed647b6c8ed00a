#pragma once
// The second ad network. It reports no reward event, so a rewarded ad pays out when it closes,
// whether or not it ran to its end.
#include <memory>
#include <string>

#include "core/AdData.h"
#include "platform/Fwd.h"
#include "platform/assets/ConfigRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "services/BaseAdNetwork.h"

class FbAudienceAdNetwork : public BaseAdNetwork {
    ZINTRA_COMPONENT(FbAudienceAdNetwork)
public:
    static constexpr const char* kNetworkName = "facebook";

    platform::ConfigRef<AdData> androidAdData;
    platform::ConfigRef<AdData> androidTestAdData;
    std::string testDeviceId;  // registered in development builds so the network serves test ads
    AdData adData;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool ShowRewardedAd() override;
    bool ShowInterstitialAd() override;

    void LoadRewardedVideo();
    void LoadInterstitial();

    const std::shared_ptr<platform::LocalRewardedAd>& rewardedVideoAd() const { return rewardedVideoAd_; }
    const std::shared_ptr<platform::LocalInterstitialAd>& interstitialAd() const { return interstitialAd_; }

private:
    void AttachRewardedCallbacks();
    void AttachInterstitialCallbacks();
    platform::Routine RewardedClosedAtEndOfFrame();
    platform::Routine InterstitialClosedAtEndOfFrame();

    platform::Ref<platform::LocalAdService> sdk_;
    std::shared_ptr<platform::LocalRewardedAd> rewardedVideoAd_;
    std::shared_ptr<platform::LocalInterstitialAd> interstitialAd_;
};
