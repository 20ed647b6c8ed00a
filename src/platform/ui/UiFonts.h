#pragma once
// DejaVu Sans, regular and bold, at the sizes the UI draws, in an ImGui font atlas. Internal to the
// UI module (includes ImGui).
#include <imgui.h>

#include <array>

namespace platform {

class UiFonts {
public:
    static constexpr std::array<int, 6> kSizes = {14, 18, 24, 32, 48, 64};

    // Adds the faces to `atlas` and builds it (CPU only). Missing font files fall back to ImGui's
    // own font, with an error logged.
    void Build(ImFontAtlas& atlas);
    // The face drawn for a pixel size: the smallest one at least that large (scaled when drawn).
    ImFont* Pick(float pixels, bool bold) const;

private:
    std::array<ImFont*, kSizes.size()> regular_{};
    std::array<ImFont*, kSizes.size()> bold_{};
};

}  // namespace platform
