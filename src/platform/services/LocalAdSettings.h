#pragma once
// How the local ad service behaves for one network: how long a load takes, how often it fills,
// how long each kind of ad runs before it can be closed.
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace platform {

struct LocalAdSettings {
    std::string name;
    float loadDelay = 1;             // real seconds from a load request to its answer
    float fillRate = 1;              // share of loads that get an ad, 0..1
    float rewardedDuration = 5;      // real seconds before a rewarded ad pays out and can be closed
    float interstitialDuration = 3;  // real seconds before an interstitial can be closed

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("loadDelay", loadDelay);
        v("fillRate", fillRate);
        v("rewardedDuration", rewardedDuration);
        v("interstitialDuration", interstitialDuration);
    }

    // Brings out-of-range values back into range, logging what was changed.
    void Sanitize();
};

// The configuration asset: one entry per network name.
struct LocalAdServiceConfig {
    std::vector<LocalAdSettings> networks;

    void Fields(FieldVisitor& v) { v("networks", networks); }

    static constexpr const char* kAssetPath = "config/LocalAdService.json";
    // Set for a whole run, e.g. ZINTRA_AD_FILL_RATE=0 to try the game with no ads to show.
    static constexpr const char* kFillRateVariable = "ZINTRA_AD_FILL_RATE";

    // The entry for `network` from the asset (defaults when the asset or the entry is missing),
    // with the environment's fill rate over it.
    static LocalAdSettings For(const std::string& network);
};

}  // namespace platform
