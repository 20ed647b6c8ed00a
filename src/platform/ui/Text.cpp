/*
 * Lays out a string inside the component's rectangle, paints it, and converts between text offsets
 * and caret positions. Painting, drawnSize and the caret methods go through Layout, which rebuilds
 * its cached result only when an input stored in key_ has changed. PreferredSize bypasses that
 * cache and measures the text unbounded. Layout positions run down from the rectangle's upper-left
 * corner while local coordinates have y up, so the methods flip y when they cross between the two.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/Utf8.h"

namespace platform {

// Copies the settings but not the cached layout or its key. A new setting has to be added here, in
// Fields and, if it affects the layout, in both CurrentKey and Unchanged; otherwise a change to it
// would leave the old layout in use.
Text::Text(const Text& o)
    : Graphic(o),
      text(o.text),
      fontSize(o.fontSize),
      fontStyle(o.fontStyle),
      alignment(o.alignment),
      horizontalOverflow(o.horizontalOverflow),
      verticalOverflow(o.verticalOverflow),
      lineSpacing(o.lineSpacing),
      supportRichText(o.supportRichText),
      resizeTextForBestFit(o.resizeTextForBestFit),
      resizeTextMinSize(o.resizeTextMinSize),
      resizeTextMaxSize(o.resizeTextMaxSize) {}

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
    v("fontStyle", fontStyle);
    v("alignment", alignment);
    v("horizontalOverflow", horizontalOverflow);
    v("verticalOverflow", verticalOverflow);
    v("lineSpacing", lineSpacing);
    v("supportRichText", supportRichText);
    v("resizeTextForBestFit", resizeTextForBestFit);
    v("resizeTextMinSize", resizeTextMinSize);
    v("resizeTextMaxSize", resizeTextMaxSize);
}

Text::Key Text::CurrentKey(Vector2 box) const {
    // The values are matched to the members of Key by position, so their order must follow its
    // declaration.
    return {text,        fontSize,        resizeTextMinSize,    resizeTextMaxSize,
            fontStyle,   alignment,       horizontalOverflow,   verticalOverflow,
            lineSpacing, supportRichText, resizeTextForBestFit, box,
            color};
}

// Compares in place: the per-frame check must not copy the text.
bool Text::Unchanged(Vector2 box) const {
    const Key& k = key_;
    return cached_ && k.box == box && k.fontSize == fontSize && k.style == fontStyle &&
           k.alignment == alignment && k.h == horizontalOverflow && k.v == verticalOverflow &&
           k.lineSpacing == lineSpacing && k.rich == supportRichText && k.bestFit == resizeTextForBestFit &&
           k.minSize == resizeTextMinSize && k.maxSize == resizeTextMaxSize && k.color == color &&
           k.text == text;
}

TextLayout::Result Text::Build(float size) const {
    const bool bold = fontStyle == FontStyle::Bold;
    std::vector<TextRun> runs = supportRichText ? RichText::Parse(text, color, size, bold)
                                                : std::vector<TextRun>{{text, color, size, bold}};
    // Takes the box from key_, so Layout must store the new key before it calls Build.
    TextLayout::Settings st{key_.box, alignment, horizontalOverflow == HorizontalWrapMode::Wrap,
                            verticalOverflow == VerticalWrapMode::Truncate, lineSpacing};
    return TextLayout::Build(runs, st);
}

// Const for callers, yet it refreshes the cache. The returned reference is to the cached result,
// which a later call may overwrite.
const TextLayout::Result& Text::Layout() const {
    const RectTransform* rt = rectTransform();
    // Without a RectTransform the text is laid out in an empty box.
    const Vector2 box = rt ? rt->rect().size() : Vector2(0, 0);
    if (Unchanged(box)) return layout_;
    key_ = CurrentKey(box);
    cached_ = true;
    drawnSize_ = static_cast<float>(std::max(fontSize, 1));
    if (resizeTextForBestFit) {
        // The largest size whose layout fits the rectangle (binary search: fitting shrinks with size).
        int lo = std::max(resizeTextMinSize, 1), hi = std::max(resizeTextMaxSize, lo);
        const auto fits = [&](int s) {
            // The 0.01 allowance keeps rounding errors from rejecting a size that fits exactly.
            const auto r = Build(static_cast<float>(s));
            return r.extent.y <= key_.box.y + 0.01f && r.extent.x <= key_.box.x + 0.01f;
        };
        while (lo < hi) {
            // Rounds up so that lo = mid makes progress: with 10 and 11 left, rounding down would
            // try 10 forever. From 10..40 the first try is 25; if it fits, the next is 33.
            const int mid = (lo + hi + 1) / 2;
            if (fits(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        // The minimum itself is never tested, so it is used even when it does not fit. In this
        // mode fontSize has no effect on the drawn size.
        drawnSize_ = static_cast<float>(lo);
    }
    // Built again because the last size tried in the search may not be the one chosen.
    layout_ = Build(drawnSize_);
    return layout_;
}

float Text::drawnSize() const {
    // Called for its side effect: drawnSize_ is current only after the cache has been checked.
    Layout();
    return drawnSize_;
}

Vector2 Text::PreferredSize() const {
    const bool bold = fontStyle == FontStyle::Bold;
    auto runs = supportRichText ? RichText::Parse(text, color, static_cast<float>(fontSize), bold)
                                : std::vector<TextRun>{{text, color, static_cast<float>(fontSize), bold}};
    // The huge box with wrapping and truncation off gives the text's natural extent. It is
    // measured at fontSize, even when best fit would draw another size.
    return TextLayout::Build(runs, {{1e9f, 1e9f}, TextAnchor::UpperLeft, false, false, lineSpacing}).extent;
}

void Text::Paint(UiPainter& painter, const UiElement& element) {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const auto& layout = Layout();
    const UiRect r = rt->rect();
    // Pixels per local unit, with every scale above (the canvas's and any parent's).
    const float scale = glm::length(rt->PaintToScreen({0, 1}) - rt->PaintToScreen({0, 0}));
    // Applied while painting and not part of the key, so a changing tint needs no new layout. A
    // change of color does, because the runs carry it.
    const Color t = tint();
    for (const auto& run : layout.runs) {
        const Color c{run.color.r * t.r, run.color.g * t.g, run.color.b * t.b,
                      run.color.a * t.a * element.alpha};
        if (c.a <= 0) continue;
        // With the rectangle's top at 20, a run at layout y 5 lands at local y 15.
        const Vector2 local{r.min.x + run.position.x, r.max.y - run.position.y};
        painter.Text(rt->PaintToScreen(local), run.size * scale, run.bold, c, run.text);
    }
}

Vector2 Text::CaretPosition(std::size_t offset, float* lineHeight) const {
    const auto& layout = Layout();
    const UiRect r = rectTransform() ? rectTransform()->rect() : UiRect{};
    const FontMetrics& fm = FontMetrics::Get();
    // With no runs, x comes from the alignment's column: the remainder 0, 1 or 2 gives the left
    // edge, the middle or the right edge.
    Vector2 at{0, layout.lineTops.empty() ? 0 : layout.lineTops[0]};
    float h = fm.LineHeight(drawnSize_);
    // Without runs (empty text) the caret sits where aligned text would start.
    if (layout.runs.empty()) at.x = (r.width()) * (static_cast<int>(alignment) % 3) * 0.5f;
    for (const auto& run : layout.runs) {
        // The last run that starts at or before the offset decides. With runs "abc" at 0 and "de"
        // at 4, offset 3 is the end of the first and offset 4 the start of the second.
        if (offset < run.offset) break;
        // An offset in a gap between runs is held to the end of the earlier run.
        const std::size_t within = std::min(offset - run.offset, run.text.size());
        at = {run.position.x + fm.Width(std::string_view(run.text).substr(0, within), run.size, run.bold),
              run.position.y};
        h = layout.lineHeights[run.line];
    }
    if (lineHeight) *lineHeight = h;
    return {r.min.x + at.x, r.max.y - at.y};
}

std::size_t Text::OffsetAt(Vector2 local) const {
    const auto& layout = Layout();
    const UiRect r = rectTransform() ? rectTransform()->rect() : UiRect{};
    const Vector2 p{local.x - r.min.x, r.max.y - local.y};
    const FontMetrics& fm = FontMetrics::Get();
    std::size_t best = 0;
    float bestDist = 1e30f;
    for (const auto& run : layout.runs) {
        const float top = run.position.y, bottom = top + layout.lineHeights[run.line];
        const float dy = p.y < top ? top - p.y : (p.y > bottom ? p.y - bottom : 0);
        float x = run.position.x;
        for (std::size_t i = 0;;) {
            // The weight makes the line count before the column: one unit of vertical distance
            // equals 1000 horizontal ones.
            const float d = dy * 1000 + std::abs(p.x - x);
            if (d < bestDist) bestDist = d, best = run.offset + i;
            // Tested after the distance, so the position behind the last character is a candidate
            // too.
            if (i >= run.text.size()) break;
            const std::size_t next = Utf8::Next(run.text, i);
            x += fm.Width(std::string_view(run.text).substr(i, next - i), run.size, run.bold);
            i = next;
        }
    }
    // Stays 0 when there are no runs.
    return best;
}

}  // namespace platform
