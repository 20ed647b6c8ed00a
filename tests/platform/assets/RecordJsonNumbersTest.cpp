// Numbers at and beyond the ends of their fields' ranges: what the reader refuses or mends, and that
// whatever the writer writes reads back as the same record.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/assets/AssetError.h"
#include "platform/assets/RecordJson.h"
#include "support/Gadget.h"

namespace {

using zintra_test::GadgetMode;

// Holds one field for each kind of number whose range matters, with an enum and a vector of floats
// among them.
struct Numbers {
    int i = 0;
    float f = 0;
    double d = 0;
    GadgetMode mode = GadgetMode::Idle;
    platform::Vector2 v{0, 0};

    // The same list serves reading and writing, so these names are both the JSON keys and the
    // first step of the paths in errors, such as "/i" or "/v/1".
    void Fields(platform::FieldVisitor& visit) {
        visit("i", i);
        visit("f", f);
        visit("d", d);
        visit("mode", mode);
        visit("v", v);
    }
};

struct Bad {
    const char* json;
    const char* error;     // what the strict reader says (at its path)
    const char* repaired;  // the member as the mending reader leaves it, written again
};

// Numbers are mended to the nearest end of their range, and unknown modes to 0. The integer rows
// sit one past each end and far beyond; 18446744073709551615 is the largest unsigned 64-bit value.
// 4294967297 is 2^32 + 1, which would pass as mode 1 if it were cut to 32 bits before the check.
const Bad kBad[] = {
    {R"({"i":1e30})", "/i: 1e+30 is outside the range of an integer", R"("i":2147483647)"},
    {R"({"i":-1e30})", "/i: -1e+30 is outside the range of an integer", R"("i":-2147483648)"},
    {R"({"i":2147483648})", "/i: 2147483648 is outside the range of an integer", R"("i":2147483647)"},
    {R"({"i":-2147483649})", "/i: -2147483649 is outside the range of an integer", R"("i":-2147483648)"},
    {R"({"i":18446744073709551615})", "/i: 18446744073709551615 is outside the range", R"("i":2147483647)"},
    {R"({"i":2147483648.0})", "/i: 2147483648.0 is outside the range of an integer", R"("i":2147483647)"},
    {R"({"f":1e39})", "/f: 1e+39 is outside the range of a float", R"("f":3.4028235e+38)"},
    {R"({"f":-1e300})", "/f: -1e+300 is outside the range of a float", R"("f":-3.4028235e+38)"},
    {R"({"v":[0,3.5e38]})", "/v/1: 3.5e+38 is outside the range of a float", R"("v":[0.0,3.4028235e+38])"},
    {R"({"mode":4294967297})", "/mode: 4294967297 is not a value of zintra_test::GadgetMode", R"("mode":0)"},
    {R"({"mode":3})", "/mode: 3 is not a value of zintra_test::GadgetMode", R"("mode":0)"},
    {R"({"mode":"Sleeping"})", "/mode: 'Sleeping' is not a value of", R"("mode":0)"},
};

TEST(RecordJsonNumbers, OutOfRangeIsRefusedWithItsPathOrMendedWhenAsked) {
    for (const auto& bad : kBad) {
        Numbers strict;
        try {
            platform::FromJsonText(bad.json, strict, "numbers");
            // Does not leave the test, so the mending half and the remaining rows still run.
            ADD_FAILURE() << "no error for " << bad.json;
        } catch (const platform::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.error), std::string::npos) << e.what();
        }
        Numbers mended;
        std::vector<std::string> repairs;
        // Passing a list is what switches the reader from throwing to mending; each mend adds one
        // message with the same text the strict reader throws.
        platform::FromJsonText(bad.json, mended, "numbers", &repairs);
        // Stops here on a wrong count, because the next line indexes the list.
        ASSERT_EQ(repairs.size(), 1u) << bad.json;
        EXPECT_NE(repairs[0].find(bad.error), std::string::npos) << repairs[0];
        EXPECT_NE(platform::ToJsonText(mended).find(bad.repaired), std::string::npos)
            << bad.json << " -> " << platform::ToJsonText(mended);
    }
}

// The value decides, not its spelling: 1e9 and -2147483648.0 are whole and in range, so they are
// taken, while 2.5 has a fraction and "3" is a string.
TEST(RecordJsonNumbers, WholeNumbersInRangeFitAnIntAndFractionsDoNot) {
    const std::pair<const char*, int> fits[] = {{R"({"i":2147483647})", INT_MAX},
                                                {R"({"i":-2147483648})", INT_MIN},
                                                {R"({"i":-2147483648.0})", INT_MIN},
                                                {R"({"i":1e9})", 1000000000},
                                                {R"({"i":-0.0})", 0}};
    for (const auto& [json, value] : fits) {
        Numbers n;
        platform::FromJsonText(json, n, "numbers");
        EXPECT_EQ(n.i, value) << json;
    }
    for (const char* json : {R"({"i":2.5})", R"({"i":"3"})"}) {
        Numbers n;
        std::vector<std::string> repairs;  // not a range problem: refused even when mending
        EXPECT_THROW(platform::FromJsonText(json, n, "numbers", &repairs), platform::AssetError) << json;
    }
}

// Property: every value the fields can hold is written as JSON the reader takes without complaint,
// and reading it back and writing again gives the same text (non-finite floats are written as
// the nearest value a float holds, which then stays).
TEST(RecordJsonNumbers, WhateverIsWrittenReadsBackAsTheSameRecord) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Includes both zeros, the smallest subnormal and both extremes. 16777217 needs 25 bits, one
    // more than a float's significand has, so it is already rounded to 16777216 here.
    const float floats[] = {0.0f, -0.0f, FLT_MIN,  -FLT_MIN, FLT_TRUE_MIN, FLT_MAX, -FLT_MAX,    inf,  -inf,
                            NAN,  0.1f,  1.0f / 3, -255.0f,  1e-30f,       3e38f,   16777217.0f, 1e20f};
    const double doubles[] = {
        0.0, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 0.1, std::numeric_limits<double>::infinity(), NAN};
    const int ints[] = {0, 1, -1, INT_MAX, INT_MIN};
    std::size_t row = 0;
    for (float f : floats) {
        Numbers n;
        n.f = f;
        n.v = {f, -f};
        // The shorter lists are cycled by row; with 17 floats, every double and every integer gets
        // its turn.
        n.d = doubles[row % std::size(doubles)];
        n.i = ints[row % std::size(ints)];
        n.mode = row % 2 ? GadgetMode::Broken : GadgetMode::Firing;
        ++row;
        const std::string text = platform::ToJsonText(n);
        // JSON has no spelling for infinity or NaN, and a null in their place would not be a
        // number to read back.
        EXPECT_EQ(text.find("null"), std::string::npos) << text;
        Numbers back;
        ASSERT_NO_THROW(platform::FromJsonText(text, back, "numbers")) << text;
        // Compares text rather than fields so that the NaN and infinity rows can be checked too:
        // their replacement must come out the same the second time.
        EXPECT_EQ(platform::ToJsonText(back), text);
        // Only finite values can return unchanged; infinity comes back as a finite float, and NaN
        // equals nothing, itself included.
        if (std::isfinite(f)) {
            EXPECT_EQ(back.f, f) << text;
            // 0.0f == -0.0f is true, so a lost minus sign would slip past the comparison above.
            EXPECT_EQ(std::signbit(back.f), std::signbit(f)) << text;
        }
        EXPECT_EQ(back.i, n.i);
        EXPECT_EQ(back.mode, n.mode);
    }
}

}  // namespace
