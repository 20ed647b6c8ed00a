/*
 * Loads both weights at each size in kSizes into the atlas, then picks among them by pixel size.
 * Build must run before Pick, whose arrays hold null until then. The fonts belong to the atlas, so
 * the pointers are valid only while it keeps them.
 */
#include "platform/ui/UiFonts.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/ui/FontMetrics.h"

namespace platform {

void UiFonts::Build(ImFontAtlas& atlas) {
    const bool haveRegular = std::filesystem::exists(FontMetrics::kRegular);
    const bool haveBold = std::filesystem::exists(FontMetrics::kBold);
    if (!haveRegular || !haveBold)
        Log::Error("UiFonts : DejaVu Sans is missing (fonts-dejavu-core); using ImGui's font");
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        ImFontConfig config;
        config.OversampleH = kSizes[i] < 32 ? 2 : 1;  // large glyphs need no sub-pixel copies
        config.OversampleV = 1;
        const float size = static_cast<float>(kSizes[i]);
        regular_[i] = haveRegular ? atlas.AddFontFromFileTTF(FontMetrics::kRegular, size, &config) : nullptr;
        bold_[i] = haveBold ? atlas.AddFontFromFileTTF(FontMetrics::kBold, size, &config) : nullptr;
    }
    // One fallback font is added and shared by the empty slots.
    if (!regular_[0] || !bold_[0]) {
        ImFont* fallback = atlas.AddFontDefault();
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            if (!regular_[i]) regular_[i] = fallback;
            if (!bold_[i]) bold_[i] = fallback;
        }
    }
    atlas.Build();
}

ImFont* UiFonts::Pick(float pixels, bool bold) const {
    const auto& set = bold ? bold_ : regular_;
    // The half pixel of slack avoids a jump in size for rounding: 18.4 gives 18, 19 gives 24, and
    // 70 falls through to 64.
    for (std::size_t i = 0; i < kSizes.size(); ++i)
        if (static_cast<float>(kSizes[i]) >= pixels - 0.5f) return set[i];
    return set.back();
}

}  // namespace platform
