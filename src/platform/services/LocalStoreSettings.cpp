/*
 * Builds the settings in layers: the struct's defaults, the config asset over them, and the
 * environment variable over its failure word. Load checks the words with ParseFailure and replaces
 * or ignores an unknown one, so the string it returns always parses and failureMode can read it
 * again later.
 */
#include "platform/services/LocalStoreSettings.h"

#include <cstdlib>
#include <exception>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"

namespace platform {

// The match is exact and case-sensitive, so "Purchase" is refused. On false, out keeps what the
// caller put there.
bool LocalStoreSettings::ParseFailure(const std::string& text, Failure& out) {
    static constexpr std::pair<const char*, Failure> kNames[] = {{"none", Failure::None},
                                                                 {"initialization", Failure::Initialization},
                                                                 {"purchase", Failure::Purchase},
                                                                 {"cancel", Failure::Cancel}};
    for (const auto& [name, failure] : kNames)
        if (text == name) {
            out = failure;
            return true;
        }
    return false;
}

LocalStoreSettings::Failure LocalStoreSettings::failureMode() const {
    Failure mode = Failure::None;
    // An unknown word leaves mode as it was, so it reads as None.
    ParseFailure(failure, mode);
    return mode;
}

LocalStoreSettings LocalStoreSettings::Load() {
    LocalStoreSettings settings;
    try {
        settings = *AssetDatabase::LoadConfig<LocalStoreSettings>(kAssetPath);
    } catch (const std::exception& e) {
        Log::Error("LocalStoreService : ", e.what(), "; the store uses its default settings");
    }
    // Written as a negated range so that NaN, which fails both comparisons, is replaced too; 0 and
    // 600 themselves pass.
    if (!(settings.initializationDelay >= 0 && settings.initializationDelay <= 600)) {
        Log::Warn("LocalStoreService : initializationDelay ", settings.initializationDelay,
                  " is out of range, using 0.5");
        settings.initializationDelay = 0.5f;
    }
    Failure mode;
    if (!ParseFailure(settings.failure, mode)) {
        Log::Warn("LocalStoreService : unknown failure \"", settings.failure, "\" in ", kAssetPath,
                  ", using none");
        settings.failure = "none";
    }
    // An unset or empty variable leaves the asset's word in force.
    if (const char* text = std::getenv(kFailureVariable); text && *text) {
        if (ParseFailure(text, mode))
            settings.failure = text;
        else
            Log::Warn("LocalStoreService : ignoring ", kFailureVariable, "=\"", text,
                      "\", expected none, initialization, purchase or cancel");
    }
    return settings;
}

}  // namespace platform
