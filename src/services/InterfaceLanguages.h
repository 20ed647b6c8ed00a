#pragma once
// The languages the interface can be shown in (assets/config/Languages.json). The texts are
// English in the views today; a language added here is what the options screen offers, so its
// texts have one place to hang from when they move out of the views.
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

struct InterfaceLanguage {
    std::string code;  // an IETF tag: "en", "de", "pt-BR"
    std::string name;  // in its own language: "Deutsch"

    void Fields(platform::FieldVisitor& v) {
        v("code", code);
        v("name", name);
    }
};

struct InterfaceLanguages {
    static constexpr const char* kAssetPath = "config/Languages.json";
    static constexpr const char* kDefault = "en";

    std::vector<InterfaceLanguage> languages;

    void Fields(platform::FieldVisitor& v) { v("languages", languages); }

    // The asset's list; English alone when it is missing or unreadable (logged).
    static const InterfaceLanguages& Get();
    bool Has(const std::string& code) const;
    // The language after (step 1) or before (-1) `code`, going round.
    const InterfaceLanguage& Next(const std::string& code, int step) const;
};
