/*
 * Rasterises a font's characters into one coverage bitmap and converts stb's metrics, whose y axis
 * points down, to the y-up layout used for 3D text. Get bakes the atlas on first use; text then
 * goes through Decode to code points and through Find to glyphs.
 */
#include "platform/render/GlyphAtlas.h"

#include <fstream>
#include <iterator>
#include <memory>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow=local"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC  // private to this file: the UI's font code embeds its own copy
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "platform/core/Log.h"

namespace platform {

namespace {
// The Debian package fonts-dejavu-core puts it here.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Both ends are included: 255 - 32 + 1 = 224 glyphs.
constexpr int kCount = GlyphAtlas::kLastChar - GlyphAtlas::kFirstChar + 1;
}  // namespace

// The static is initialised once, and a failed bake leaves it null, so later calls return null
// without trying the file again. The atlas keeps ownership; callers must not delete the pointer.
const GlyphAtlas* GlyphAtlas::Get() {
    static std::unique_ptr<GlyphAtlas> atlas = [] {
        auto a = std::make_unique<GlyphAtlas>();
        if (!a->Bake(kFontFile)) a.reset();
        return a;
    }();
    return atlas.get();
}

bool GlyphAtlas::Bake(const std::string& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (font.empty()) {
        Log::Error("GlyphAtlas : cannot read the font '", fontFile, "'; 3D text is not drawn");
        return false;
    }
    bitmap_.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
    std::vector<stbtt_bakedchar> baked(kCount);
    if (stbtt_BakeFontBitmap(font.data(), 0, kPixelHeight, bitmap_.data(), kWidth, kHeight, kFirstChar,
                             kCount, baked.data()) == 0) {
        Log::Error("GlyphAtlas : the font '", fontFile, "' could not be baked");
        return false;
    }
    // If this fails, lineHeight_ and ascent_ keep the defaults from the header.
    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, font.data(), 0)) {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        const float scale = stbtt_ScaleForPixelHeight(&info, kPixelHeight);
        ascent_ = static_cast<float>(ascent) * scale;
        // descent is negative in font units, so subtracting it adds the part below the baseline.
        lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
    }
    glyphs_.resize(kCount);
    for (int i = 0; i < kCount; ++i) {
        const stbtt_bakedchar& b = baked[static_cast<std::size_t>(i)];
        Glyph& g = glyphs_[static_cast<std::size_t>(i)];
        g.size = {static_cast<float>(b.x1 - b.x0), static_cast<float>(b.y1 - b.y0)};
        // yoff leads from the baseline down to the glyph's top, so yoff + height is its bottom,
        // and the sign turns it upwards. A yoff of -26 with height 36 gives -10: the glyph hangs
        // 10 pixels below the baseline.
        g.offset = {b.xoff, -(b.yoff + g.size.y)};
        g.advance = b.xadvance;
        // The bitmap is uploaded with its first row at v = 0; flip so that v grows upwards.
        g.uvRect = {static_cast<float>(b.x0) / kWidth, static_cast<float>(b.y1) / kHeight, g.size.x / kWidth,
                    -g.size.y / kHeight};
    }
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(std::uint32_t c) const {
    // Controls such as a newline end up here too, since Decode passes them on unchanged.
    if (c < kFirstChar || c > kLastChar) c = '?';
    return glyphs_[c - kFirstChar];
}

std::vector<std::uint32_t> GlyphAtlas::Decode(const std::string& utf8) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A bad lead byte, or a sequence cut off by the end of the text, yields one '?' and moves
        // on by a single byte. For plain ASCII the added 1 keeps the length test from firing on
        // the last character.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size() + (extra == 0 ? 1 : 0)) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9, extra is 1 and the mask
        // 0x1F, leaving 3; then (3 << 6) | 0x29 = 233, which is é.
        std::uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        out.push_back(cp <= kLastChar ? cp : '?');
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace platform
