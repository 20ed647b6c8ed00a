#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// DejaVu Sans baked once into an 8-bit coverage bitmap (Latin-1), with the metrics 3D text
// needs to lay out labels. CPU only: the GL side uploads the bitmap.
class GlyphAtlas {
public:
    struct Glyph {
        Vector4 uvRect{0, 0, 0, 0};  // offset xy, size zw, in the bitmap (v up)
        Vector2 offset{0, 0};        // bottom-left corner from the pen on the baseline, pixels (y up)
        Vector2 size{0, 0};          // pixels
        float advance = 0;
    };
    static constexpr int kFirstChar = 32;
    static constexpr int kLastChar = 255;
    static constexpr float kPixelHeight = 48;
    static constexpr int kWidth = 1024, kHeight = 1024;
    static constexpr const char* kTextureKey = "#glyphs";

    // Null (logged once) when the font cannot be read.
    static const GlyphAtlas* Get();

    // Unknown characters fall back to '?'.
    const Glyph& Find(std::uint32_t codepoint) const;
    float lineHeight() const { return lineHeight_; }  // pixels
    float ascent() const { return ascent_; }
    const std::vector<std::uint8_t>& bitmap() const { return bitmap_; }
    // Latin-1 code points of UTF-8 text (others become '?').
    static std::vector<std::uint32_t> Decode(const std::string& utf8);

private:
    bool Bake(const std::string& fontFile);

    std::vector<Glyph> glyphs_;
    std::vector<std::uint8_t> bitmap_;
    float lineHeight_ = kPixelHeight;
    float ascent_ = kPixelHeight * 0.8f;
};

}  // namespace platform
