/*
 * Checks curve evaluation against values worked out by hand, then the editing of keys. The table
 * feeds one curve and one time per row through Evaluate, covering empty and single-key curves,
 * segments shaped by tangents, steps, and each wrap mode outside the key range. The separate tests
 * cover AddKey's ordering and returned index, and the straightness of Linear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/AnimationCurve.h"

using namespace platform;

namespace {

struct CurveRow {
    const char* label;
    AnimationCurve curve;
    float t;
    float expected;
};

AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
    // The range is 2 long, so Loop repeats every 2 and PingPong every 4. At 7.5, Loop takes off
    // three ranges and reads 1.5, which gives 1.
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 4);  // slope 2 over [1, 3]
    c.preWrapMode = pre;
    c.postWrapMode = post;
    return c;
}

AnimationCurve Stepped() {
    const float inf = std::numeric_limits<float>::infinity();
    // Each key is time, value, in tangent, out tangent. An infinite tangent on the segment makes
    // it hold the left value until the next key's time.
    return AnimationCurve({{0, 1, 0, inf}, {1, 5, inf, 0}});
}

class CurveTest : public ::testing::TestWithParam<CurveRow> {};

TEST_P(CurveTest, Evaluates) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CurveTest,
    ::testing::Values(
        CurveRow{"empty", AnimationCurve(), 3, 0},
        CurveRow{"single_key", AnimationCurve({{2, 7, 1, 1}}), -5, 7},
        CurveRow{"linear_start", AnimationCurve::Linear(0, 2, 2, 6), 0, 2},
        CurveRow{"linear_quarter", AnimationCurve::Linear(0, 2, 2, 6), 0.5f, 3},
        CurveRow{"linear_end", AnimationCurve::Linear(0, 2, 2, 6), 2, 6},
        CurveRow{"ease_middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveRow{"ease_slow_start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // 3s^2 - 2s^3
        CurveRow{"constant", AnimationCurve::Constant(0, 4, 3), 2.5f, 3},
        // Hermite with tangents: flat at 0 leaving, slope 3 arriving at 1: s^2 (2-s) ... h11 term
        CurveRow{"tangents", AnimationCurve({{0, 0, 0, 0}, {1, 0, 3, 0}}), 0.5f, 3 * (0.125f - 0.25f)},
        CurveRow{"three_keys_second_segment", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 3, 2, 2}}),
                 1.5f,
                 // h00=0.5, h10=0.125, h01=0.5, h11=-0.125: 0.5 + 0.125 + 1.5 - 0.25
                 1.875f},
        CurveRow{"stepped_holds", Stepped(), 0.99f, 1}, CurveRow{"stepped_at_next_key", Stepped(), 1, 5},
        CurveRow{"clamp_before", Wrapped(WrapMode::Clamp, WrapMode::Clamp), -10, 0},
        CurveRow{"clamp_after", Wrapped(WrapMode::Clamp, WrapMode::Clamp), 10, 4},
        CurveRow{"loop_after", Wrapped(WrapMode::Clamp, WrapMode::Loop), 3.5f, 1},  // as 1.5
        CurveRow{"loop_far_after", Wrapped(WrapMode::Clamp, WrapMode::Loop), 7.5f, 1},
        CurveRow{"loop_before", Wrapped(WrapMode::Loop, WrapMode::Clamp), 0.5f, 3},               // as 2.5
        CurveRow{"pingpong_after", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 3.5f, 3},        // as 2.5
        CurveRow{"pingpong_second_pass", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 5.5f, 1},  // as 1.5
        CurveRow{"pingpong_before", Wrapped(WrapMode::PingPong, WrapMode::Clamp), 0.5f, 1}),      // as 1.5
    [](const auto& row) { return std::string(row.param.label); });

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(2, 4), 0);
    // Goes in front of the key at 2, so the returned index is 0 again.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 1), 1);
    EXPECT_EQ(c.AddKey(1, 9), -1);
    ASSERT_EQ(c.length(), 3);
    // The neighbours are (0, 0) and (2, 4), so the slope is 4 / 2 = 2.
    EXPECT_FLOAT_EQ(c.keys[1].outTangent, 2) << "a smooth key follows its neighbours' slope";
    // Still 1, not 9: the refused key did not overwrite the old one.
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    c.RemoveKey(1);
    EXPECT_EQ(c.length(), 2);
}

TEST(AnimationCurveKeys, LinearIsStraightEverywhereInside) {
    const AnimationCurve c = AnimationCurve::Linear(-1, 10, 3, -2);
    // Steps of 0.25 are exact in a float, so the loop really reaches the last key at t = 3. The
    // slope is (-2 - 10) / 4 = -3.
    for (float t = -1; t <= 3; t += 0.25f) EXPECT_NEAR(c.Evaluate(t), 10 - 3 * (t + 1), 1e-4f) << t;
}

}  // namespace
