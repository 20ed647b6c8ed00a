#pragma once
// The second ad network. It reports no reward event, so a rewarded ad pays out when it closes,
// whether or not it ran to its end.
#include <string>

#include "services/BaseAdNetwork.h"

class FbAudienceAdNetwork : public BaseAdNetwork {
    ZINTRA_COMPONENT(FbAudienceAdNetwork)
public:
    static constexpr const char* kNetworkName = "facebook";

    std::string testDeviceId;  // registered in development builds so the network serves test ads

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;

    bool ShowRewardedAd() override;
    bool ShowInterstitialAd() override;

protected:
    void AttachRewardedHandlers() override;
    void AttachInterstitialHandlers() override;
    void PrepareAd(platform::LocalAd& ad) override;
};
