/*
 * Gives each of its three strings to a field visitor under a key equal to the member's name.
 */
#pragma once
// One ad network's application and placement identifiers.
#include <string>

#include "platform/core/FieldVisitor.h"

struct AdData {
    std::string appId;
    std::string rewardedAdId;
    std::string interstitialAdId;

    void Fields(platform::FieldVisitor& v) {
        v("appId", appId);
        v("rewardedAdId", rewardedAdId);
        v("interstitialAdId", interstitialAdId);
    }
};
