/*
 * Feeds markup strings to RichText::Parse and compares the runs that come back, where a run is a
 * stretch of text with one colour, size and bold flag. The base style passed in is white, size 20,
 * not bold, so a run that differs from it shows the effect of a tag. Markup that is not understood
 * has to come back as literal text in the base style. ParseColor is also tested directly, on
 * values of the kind a color tag takes.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using namespace platform;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct Case {
    const char* input;
    std::vector<TextRun> runs;
};
}  // namespace

TEST(RichTextTest, TagsSplitTextIntoStyledRuns) {
    // Closing a colour returns to the enclosing one: in the nested case r is red, b is blue, the
    // next r is red again and w is white. A </b> that crosses an open color ends the bold but
    // keeps the red, so y is red and not bold. In #FF000080 the fourth pair is alpha: 0x80 is 128,
    // hence 128 / 255.
    const Case cases[] = {
        {"plain", {{"plain", kWhite, 20, false}}},
        {"a <color=#FF0000>red</color> b",
         {{"a ", kWhite, 20, false}, {"red", kRed, 20, false}, {" b", kWhite, 20, false}}},
        {"<color=red>named</color>", {{"named", kRed, 20, false}}},
        {"<color=\"blue\">quoted</color>", {{"quoted", kBlue, 20, false}}},
        {"<color=#00F>short</color>", {{"short", kBlue, 20, false}}},
        {"<color=#FF000080>half</color>", {{"half", {1, 0, 0, 128 / 255.0f}, 20, false}}},
        {"<b>bold</b> <size=40>big</size>",
         {{"bold", kWhite, 20, true}, {" ", kWhite, 20, false}, {"big", kWhite, 40, false}}},
        {"<color=red>r<color=blue>b</color>r</color>w",
         {{"r", kRed, 20, false}, {"b", kBlue, 20, false}, {"r", kRed, 20, false}, {"w", kWhite, 20, false}}},
        {"<b><color=red>x</b>y</color>", {{"x", kRed, 20, true}, {"y", kRed, 20, false}}},
        {"<i>slanted</i>", {{"slanted", kWhite, 20, false}}},
        {"unclosed <b>tail", {{"unclosed ", kWhite, 20, false}, {"tail", kWhite, 20, true}}},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.input, kWhite, 20, false), c.runs) << c.input;
}

TEST(RichTextTest, MalformedTagsAreShownAsWritten) {
    const char* cases[] = {
        "<color=nocolour>x</color>", "<colour=red>x", "</b>x",    "a < b",    "<size=big>x", "<size=0>x",
        "<color=#12345>x",           "x <b",          "</color>", "<u>x</u>", "<<b>>",
    };
    for (const char* input : cases) {
        const auto runs = RichText::Parse(input, kWhite, 20, false);
        // The std::string is needed because == on two const char* would compare addresses, not
        // text.
        if (std::string(input) == "<<b>>") {
            // The inner tag is understood; the outer brackets are text.
            ASSERT_EQ(runs.size(), 2u);
            EXPECT_EQ(runs[0].text + runs[1].text, "<>");
            continue;
        }
        // Stops the test before runs[0] is read from an empty result.
        ASSERT_EQ(runs.size(), 1u) << input;
        EXPECT_EQ(runs[0], (TextRun{input, kWhite, 20, false})) << input;
    }
}

TEST(RichTextTest, ColourValues) {
    struct ColourCase {
        const char* value;
        bool ok;
        Color color;
    };
    const ColourCase cases[] = {
        {"#FFFFFF", true, {1, 1, 1, 1}},
        {"#000000FF", true, {0, 0, 0, 1}},
        {"#f00", true, kRed},
        {"red", true, kRed},
        {"grey", true, {0.5f, 0.5f, 0.5f, 1}},
        {"#GG0000", false, {}},
        {"Red", false, {}},
        {"", false, {}},
        {"#", false, {}},
    };
    for (const auto& c : cases) {
        Color got;
        EXPECT_EQ(RichText::ParseColor(c.value, got), c.ok) << c.value;
        // After a failed parse the content of got is not checked, so callers should rely on the
        // return value alone.
        if (c.ok) {
            EXPECT_EQ(got, c.color) << c.value;
        }
    }
}
