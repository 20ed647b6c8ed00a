#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    float size = 14;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits text with markup into runs: <color=#RRGGBB[AA]> or <color=red> ... </color>, <b> ... </b>,
// <i> ... </i> (accepted, drawn upright: the atlas has no italic face) and <size=N> ... </size>, nested.
// A tag that cannot be understood (unknown, a bad value, a closing tag with nothing open, a lone
// '<') is shown as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const Color& color, float size, bool bold);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
    // magenta, grey/gray, orange, purple, brown, lime, navy, teal, olive, maroon, silver, aqua).
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace platform
