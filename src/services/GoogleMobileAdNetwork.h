#pragma once
// The first ad network. It pays a rewarded ad out when the network reports the reward earned,
// so an ad closed before its end gives nothing.
#include "services/BaseAdNetwork.h"

class GoogleMobileAdNetwork : public BaseAdNetwork {
    ZINTRA_COMPONENT(GoogleMobileAdNetwork)
public:
    static constexpr const char* kNetworkName = "google";

    GoogleMobileAdNetwork() { destroysReplacedInterstitial = true; }

    void Start() override;

    bool ShowRewardedAd() override;
    bool ShowInterstitialAd() override;

protected:
    void AttachRewardedHandlers() override;
    void AttachInterstitialHandlers() override;
};
