/*
 * Loads the list of interface languages from its config asset on first use and keeps it for the
 * run; a failed load or an empty list gives English alone.
 */
#include "services/InterfaceLanguages.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"

namespace {
InterfaceLanguages Fallback() {
    InterfaceLanguages list;
    list.languages.push_back({InterfaceLanguages::kDefault, "English"});
    return list;
}
}  // namespace

const InterfaceLanguages& InterfaceLanguages::Get() {
    static const InterfaceLanguages list = [] {
        try {
            InterfaceLanguages loaded = *platform::AssetDatabase::LoadConfig<InterfaceLanguages>(kAssetPath);
            if (!loaded.languages.empty()) return loaded;
            platform::Log::Error("InterfaceLanguages : ", kAssetPath, " lists no language");
        } catch (const std::exception& e) {
            platform::Log::Error("InterfaceLanguages : ", e.what());
        }
        return Fallback();
    }();
    return list;
}

bool InterfaceLanguages::Has(const std::string& code) const {
    for (const auto& l : languages)
        if (l.code == code) return true;
    return false;
}

const InterfaceLanguage& InterfaceLanguages::Next(const std::string& code, int step) const {
    const int n = static_cast<int>(languages.size());
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (languages[i].code == code) at = i;
    // The double remainder keeps the index in range for negative steps: with three languages,
    // stepping -1 from index 0 gives -1, then 2, the last. An unknown code counts as index 0. The
    // list must not be empty, which Get ensures.
    return languages[((at + step) % n + n) % n];
}
