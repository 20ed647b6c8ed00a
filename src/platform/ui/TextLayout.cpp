/*
 * Turns styled runs into positioned text, first by pieces and then by lines. Build has Split cut
 * the runs into words, spaces and newlines, then fills lines from the left while tracking each
 * line's width and largest size. Heights follow from those sizes, so truncation comes after
 * wrapping. Alignment comes last because it needs the final widths and total height.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/FontMetrics.h"

namespace platform {

namespace {

struct Piece {  // a word, a run of spaces or a line break, in one style
    std::string_view text;
    const TextRun* run;
    std::size_t offset;
    float width;
    bool space, newline;
};

// Pieces hold views and pointers into runs, so runs must outlive them. "a b\nc" gives "a", the
// space, "b", the newline and "c"; the end of a run also ends a piece.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
    const FontMetrics& fm = FontMetrics::Get();
    std::vector<Piece> out;
    std::size_t base = 0;
    for (const TextRun& run : runs) {
        const std::string_view s = run.text;
        for (std::size_t i = 0; i < s.size();) {
            std::size_t j = i;
            const bool nl = s[i] == '\n', sp = s[i] == ' ';
            if (nl)
                j = i + 1;
            else
                while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == sp) ++j;
            const std::string_view piece = s.substr(i, j - i);
            out.push_back({piece, &run, base + i, nl ? 0 : fm.Width(piece, run.size, run.bold), sp, nl});
            i = j;
        }
        base += s.size();
    }
    return out;
}

// Relies on TextAnchor listing its values row by row: LowerCenter is 7, so 7 / 3 = 2 gives 1
// vertically and 7 % 3 = 1 gives 0.5 horizontally.
float AlignFactor(TextAnchor a, bool vertical) {
    const int i = static_cast<int>(a);
    return static_cast<float>(vertical ? i / 3 : i % 3) * 0.5f;
}

}  // namespace

TextLayout::Result TextLayout::Build(const std::vector<TextRun>& runs, const Settings& st) {
    Result r;
    const auto pieces = Split(runs);
    std::vector<float> widths{0};
    std::vector<float> sizes{runs.empty() ? 14.0f : runs.front().size};
    float x = 0;
    int line = 0;
    const auto breakLine = [&](float nextSize) {
        ++line;
        x = 0;
        widths.push_back(0);
        sizes.push_back(nextSize);
    };
    for (const Piece& p : pieces) {
        if (p.newline) {
            breakLine(p.run->size);
            continue;
        }
        // In a box 100 wide with x at 80, a word of 25 moves down. The x > 0 test lets a word
        // wider than the box start a line without leaving an empty one above it.
        if (st.wrap && !p.space && x > 0 && x + p.width > st.box.x + 0.01f) breakLine(p.run->size);
        if (p.space && x == 0 && line > 0 && st.wrap) continue;  // a wrapped line starts at its word
        Placed placed{std::string(p.text), {x, 0},       p.width,  p.run->size,
                      p.run->bold,         p.run->color, p.offset, line};
        if (!r.runs.empty() && r.runs.back().line == line && r.runs.back().size == placed.size &&
            r.runs.back().bold == placed.bold && r.runs.back().color == placed.color) {
            r.runs.back().text += placed.text;
            r.runs.back().width += placed.width;
        } else {
            r.runs.push_back(std::move(placed));
        }
        x += p.width;
        widths[line] = p.space ? widths[line] : x;  // trailing spaces do not count for alignment
        sizes[line] = std::max(sizes[line], p.run->size);
    }
    float y = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const float h = FontMetrics::Get().LineHeight(sizes[i]) * st.lineSpacing;
        // A box 30 high with lines of 16 keeps one line, since the second would end at 32.
        if (st.truncate && y + h > st.box.y + 0.01f) break;
        r.lineTops.push_back(y);
        r.lineHeights.push_back(h);
        y += h;
    }
    const int kept = static_cast<int>(r.lineTops.size());
    // Must precede the alignment loop, which indexes lineTops and lineHeights by line: they have
    // entries for kept lines only.
    std::erase_if(r.runs, [&](const Placed& p) { return p.line >= kept; });
    r.extent = {widths.empty() ? 0 : *std::max_element(widths.begin(), widths.begin() + std::max(kept, 1)),
                y};
    const float dy = (st.box.y - y) * AlignFactor(st.alignment, true);
    for (Placed& p : r.runs) {
        const float dx = (st.box.x - widths[p.line]) * AlignFactor(st.alignment, false);
        // Smaller runs sit on the line's baseline area: align their bottoms.
        const float drop = r.lineHeights[p.line] - FontMetrics::Get().LineHeight(p.size) * st.lineSpacing;
        p.position = {p.position.x + dx, r.lineTops[p.line] + dy + std::max(drop, 0.0f)};
    }
    return r;
}

}  // namespace platform
