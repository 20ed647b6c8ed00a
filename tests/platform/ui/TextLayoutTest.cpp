/*
 * Checks how styled runs are broken into lines and placed in a box, first through
 * TextLayout::Build and then through the Text component. Expected widths come from FontMetrics and
 * not from fixed numbers, so the tests do not depend on the glyph widths of a certain font. Layout
 * positions count from the upper-left corner of the box with y growing downwards. The Text caret
 * uses the local space of its rect, with the origin in the centre and y growing upwards.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

using namespace platform;

namespace {
std::vector<TextRun> Plain(const std::string& s, float size = 20) {
    return {{s, {1, 1, 1, 1}, size, false}};
}

// Joins the runs of a line back into one string. lineTops has an entry per line, so run.line is a
// valid index and a line without runs stays an empty string.
std::vector<std::string> Lines(const TextLayout::Result& r) {
    std::vector<std::string> lines(r.lineTops.size());
    for (const auto& run : r.runs) lines[run.line] += run.text;
    return lines;
}
}  // namespace

TEST(TextLayoutTest, WrapsAtWordsAndKeepsExplicitBreaks) {
    const FontMetrics& fm = FontMetrics::Get();
    const float word = fm.Width("alpha beta", 20, false);
    TextLayout::Settings st;
    // Just wide enough for the first two words. The space after beta was not measured, yet it
    // stays at the end of the first line and does not force a break.
    st.box = {word + 1, 200};
    const auto r = TextLayout::Build(Plain("alpha beta gamma\ndelta"), st);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"alpha beta ", "gamma", "delta"}));
    // Two lines of 20 lie above the third.
    EXPECT_NEAR(r.lineTops[2], 40, 1e-3f);
    st.wrap = false;
    EXPECT_EQ(Lines(TextLayout::Build(Plain("alpha beta gamma\ndelta"), st)),
              (std::vector<std::string>{"alpha beta gamma", "delta"}));
}

TEST(TextLayoutTest, NineAlignmentsPlaceTheBlock) {
    const FontMetrics& fm = FontMetrics::Get();
    const float w = fm.Width("hi", 20, false);
    for (int a = 0; a < 9; ++a) {
        TextLayout::Settings st;
        st.box = {200, 100};
        st.alignment = static_cast<TextAnchor>(a);
        const auto r = TextLayout::Build(Plain("hi"), st);
        ASSERT_EQ(r.runs.size(), 1u);
        // The anchors run row by row: a % 3 is the column and a / 3 the row, and each step moves
        // by half of the free space. For a = 5 that is the right edge, x = 200 - w, and the
        // middle, y = 80 * 0.5 = 40.
        EXPECT_NEAR(r.runs[0].position.x, (200 - w) * 0.5f * static_cast<float>(a % 3), 1e-3f) << a;
        EXPECT_NEAR(r.runs[0].position.y, (100 - 20) * 0.5f * static_cast<float>(a / 3), 1e-3f) << a;
    }
}

TEST(TextLayoutTest, LineSpacingAndTruncation) {
    TextLayout::Settings st;
    st.box = {500, 70};
    st.lineSpacing = 1.5f;
    const auto r = TextLayout::Build(Plain("a\nb\nc"), st);
    // Each line takes 20 * 1.5 = 30, so three take 90 and overflow the box of 70. With truncation
    // the third line, which starts at 60, is dropped whole.
    EXPECT_NEAR(r.extent.y, 90, 1e-3f);
    st.truncate = true;
    EXPECT_EQ(Lines(TextLayout::Build(Plain("a\nb\nc"), st)), (std::vector<std::string>{"a", "b"}));
}

class TextComponentTest : public zintra_test::UiTestWorld {};

TEST_F(TextComponentTest, BestFitPicksTheLargestSizeThatFits) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeRect("Label", canvas, {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    text->text = "Fits somewhere";
    // Without wrapping the text stays on one line, so the width of 200 and the height of 40 both
    // limit the size. The maximum of 60 is above what the height allows, so the box decides.
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    const float size = text->drawnSize();
    const FontMetrics& fm = FontMetrics::Get();
    EXPECT_LE(fm.Width("Fits somewhere", size, false), 200.01f);
    EXPECT_LE(size, 40);
    const bool biggerFits = fm.Width("Fits somewhere", size + 1, false) <= 200 && size + 1 <= 40;
    EXPECT_FALSE(biggerFits) << "the largest size that fits";
}

TEST_F(TextComponentTest, CaretPositionsFollowTheGlyphs) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeRect("Label", canvas, {0, 0}, {400, 40})->gameObject()->AddComponent<Text>();
    text->text = "abc";
    text->fontSize = 20;
    const FontMetrics& fm = FontMetrics::Get();
    const Vector2 caret = text->CaretPosition(2);
    // The label is 400 wide and 40 high around its centre, so its left edge is at -200 and its top
    // at 20.
    EXPECT_NEAR(caret.x, -200 + fm.Width("ab", 20, false), 1e-3f);
    EXPECT_NEAR(caret.y, 20, 1e-3f) << "the top of the first line";
    EXPECT_EQ(text->OffsetAt({-200 + fm.Width("ab", 20, false) + 1, 10}), 2u);
    // A point past the last glyph gives the end of the text, offset 3.
    EXPECT_EQ(text->OffsetAt({190, 10}), 3u);
}
