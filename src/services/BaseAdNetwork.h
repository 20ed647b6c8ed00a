#pragma once
// One ad network behind the ad manager. A network shows what it has ready and, once an ad is over,
// hands the result back to the ad manager, which knows why the ad was asked for.
#include "platform/core/Component.h"

class BaseAdNetwork : public platform::Component {
    ZINTRA_COMPONENT(BaseAdNetwork)
public:
    // True when an ad is on its way to the screen; the base network never has one.
    virtual bool ShowRewardedAd();
    virtual bool ShowInterstitialAd();

    void OnRewardedAdWatched();
    void OnInterstitialAdWatched();
};
