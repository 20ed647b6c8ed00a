#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace platform {

// Glyph advances of the UI's two faces (DejaVu Sans regular and bold), read from the font files
// with no GL and no ImGui context, so headless layout measures exactly what the renderer draws.
// Sizes are line heights in canvas units, as the renderer's fonts use them.
class FontMetrics {
public:
    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static const FontMetrics& Get();

    float Advance(char32_t cp, float size, bool bold) const;
    float Width(std::string_view utf8, float size, bool bold) const;
    float LineHeight(float size) const { return size; }

private:
    FontMetrics();
    struct Face {
        std::vector<unsigned char> data;
        std::array<float, 512> advance{};  // per unit of size, for code points below 512
        float fallback = 0.6f;
        bool loaded = false;
    };
    static void LoadFace(const char* path, Face& face);
    float PerUnit(const Face& face, char32_t cp) const;

    Face regular_, bold_;
};

}  // namespace platform
