/*
 * Works out the settings a network runs with. The matching entry of the configuration asset
 * replaces the defaults, its numbers are brought into range, and a valid fill rate from the
 * environment goes on top. Problems with the asset or the variable are logged and not thrown, so
 * the caller still gets settings to use.
 */
#include "platform/services/LocalAdSettings.h"

#include <cstdlib>
#include <exception>
#include <optional>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

float Clamped(float value, float low, float high, const char* what, const std::string& network) {
    if (value >= low && value <= high) return value;
    // NaN fails both comparisons above and is caught by value != value, which sends it to the low
    // end. For a range of 0 to 1, 1.7 becomes 1, while -0.5 and NaN become 0.
    const float fixed = value < low || value != value ? low : high;
    Log::Warn("LocalAdService : ", what, " ", value, " of network \"", network, "\" is out of range, using ",
              fixed);
    return fixed;
}

std::optional<float> FillRateFromEnvironment() {
    const char* text = std::getenv(LocalAdServiceConfig::kFillRateVariable);
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    // The whole text has to be a number: "0.5" passes, "0.5x" and "1.5" do not. The range test is
    // negated so that NaN is refused as well.
    if (end == text || *end != '\0' || !(value >= 0 && value <= 1)) {
        Log::WarnOnce("LocalAdService.fillRateVariable",
                      Log::Concat("LocalAdService : ignoring ", LocalAdServiceConfig::kFillRateVariable,
                                  "=\"", text, "\", expected a number from 0 to 1"));
        return std::nullopt;
    }
    return value;
}

}  // namespace

void LocalAdSettings::Sanitize() {
    loadDelay = Clamped(loadDelay, 0, 600, "loadDelay", name);
    fillRate = Clamped(fillRate, 0, 1, "fillRate", name);
    rewardedDuration = Clamped(rewardedDuration, 0, 600, "rewardedDuration", name);
    interstitialDuration = Clamped(interstitialDuration, 0, 600, "interstitialDuration", name);
}

LocalAdSettings LocalAdServiceConfig::For(const std::string& network) {
    LocalAdSettings settings;
    settings.name = network;
    try {
        const auto config = AssetDatabase::LoadConfig<LocalAdServiceConfig>(kAssetPath);
        bool found = false;
        for (const auto& entry : config->networks)
            if (entry.name == network) {
                // The first entry with the name wins; later duplicates are not looked at.
                settings = entry;
                found = true;
                break;
            }
        if (!found)
            Log::Warn("LocalAdService : no entry for network \"", network, "\" in ", kAssetPath,
                      ", using defaults");
    } catch (const std::exception& e) {
        Log::Error("LocalAdService : ", e.what(), "; network \"", network, "\" uses the default settings");
    }
    settings.Sanitize();
    // The override has passed its own range check, so it can be applied after Sanitize.
    if (auto fill = FillRateFromEnvironment()) settings.fillRate = *fill;
    return settings;
}

}  // namespace platform
