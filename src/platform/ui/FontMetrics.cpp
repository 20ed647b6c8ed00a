/*
 * Measures text from the advances stored in two font files, without any rendering context. Both
 * faces are loaded once, when the shared instance is first requested, into tables scaled to a size
 * of 1. Measuring is then a table lookup per code point, multiplied by the requested size.
 */
#include "platform/ui/FontMetrics.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/ui/Utf8.h"

namespace platform {

const FontMetrics& FontMetrics::Get() {
    static const FontMetrics metrics;
    return metrics;
}

FontMetrics::FontMetrics() {
    LoadFace(kRegular, regular_);
    LoadFace(kBold, bold_);
}

void FontMetrics::LoadFace(const char* path, Face& face) {
    std::ifstream in(path, std::ios::binary);
    face.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The empty test must come first, since the other calls read the font header from the buffer.
    if (face.data.empty() ||
        !stbtt_InitFont(&info, face.data.data(), stbtt_GetFontOffsetForIndex(face.data.data(), 0))) {
        Log::Error("FontMetrics : cannot read the font ", path, "; text is measured with average widths");
        // Every entry takes the default 0.6, so at size 10 each character counts as 6 wide.
        face.advance.fill(face.fallback);
        return;
    }
    // The renderer sizes fonts by pixel height (ascent - descent = size).
    const float scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    for (int cp = 0; cp < static_cast<int>(face.advance.size()); ++cp) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
        face.advance[cp] = static_cast<float>(advance) * scale;
    }
    // Code points of 512 and above are measured as an 'n' of this face, replacing the default
    // fallback.
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, 'n', &advance, &bearing);
    face.fallback = static_cast<float>(advance) * scale;
    face.loaded = true;
}

float FontMetrics::PerUnit(const Face& face, char32_t cp) const {
    return cp < face.advance.size() ? face.advance[cp] : face.fallback;
}

float FontMetrics::Advance(char32_t cp, float size, bool bold) const {
    return PerUnit(bold ? bold_ : regular_, cp) * size;
}

float FontMetrics::Width(std::string_view s, float size, bool bold) const {
    const Face& face = bold ? bold_ : regular_;
    float w = 0;
    // Decode moves i past the character it reads, which is why the loop has no step of its own.
    for (std::size_t i = 0; i < s.size();) w += PerUnit(face, Utf8::Decode(s, i));
    return w * size;
}

}  // namespace platform
