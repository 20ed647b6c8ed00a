/*
 * Checks two questions asked of a view: whether a moving sphere touches the visible volume, and
 * how much of the screen a sphere covers. Both are plain geometry, so the tests need no world or
 * renderer. The first runs over a table of shadow paths, the second compares perspective with
 * orthographic views.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/RenderView.h"

using namespace platform;

namespace {

// An eye at the origin looking along +Z (60 degrees up and down, 16:9, 0.3 to 100).
RenderView Eye() {
    // The quaternion's first component is w, so this is no rotation.
    return RenderView::Perspective({0, 0, 0}, Quaternion(1, 0, 0, 0), 60, 16.0f / 9.0f, 0.3f, 100);
}

struct SweepCase {
    const char* name;
    Vector3 centre;
    float radius;
    Vector3 sweep;
    bool seen;
};

// Shadow casters: a sphere whose shadow travels `sweep` counts when the path crosses the view.
const SweepCase kSweeps[] = {
    {"InsideStaysSeen", {0, 0, 10}, 1, {0, -5, 0}, true},
    {"AboveTheViewCastingDownIntoIt", {0, 30, 20}, 1, {0, -60, 0}, true},
    {"AboveTheViewCastingTooShort", {0, 30, 20}, 1, {0, -5, 0}, false},
    {"AboveTheViewCastingAway", {0, 30, 20}, 1, {0, 60, 0}, false},
    {"BehindTheEyeCastingForwardIntoIt", {0, 0, -10}, 1, {0, 0, 40}, true},
    {"BehindTheEyeCastingBackwards", {0, 0, -10}, 1, {0, 0, -40}, false},
    {"FarToTheSideCastingAlongTheSide", {200, 0, 20}, 1, {0, -50, 0}, false},
    {"TouchingTheEdgeWithItsRadius", {0, 7.0f, 10}, 1.5f, {0, 0, 0}, true},
};

class RenderViewSweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(RenderViewSweepTest, SweptSphereMeetsTheViewVolume) {
    const SweepCase& c = GetParam();
    EXPECT_EQ(Eye().SeesSwept(c.centre, c.radius, c.sweep), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderViewSweepTest, ::testing::ValuesIn(kSweeps),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(RenderViewTest, ScreenFractionShrinksWithDistanceOnlyInPerspective) {
    const RenderView eye = Eye();
    const float cot = 1.0f / std::tan(30.0f * math::kDeg2Rad);
    // The fraction is radius * cot(30) / depth, here 1.732 / 10 = 0.173.
    EXPECT_NEAR(eye.ScreenFraction({0, 0, 10}, 1), cot / 10, 1e-5f);
    EXPECT_NEAR(eye.ScreenFraction({3, 2, 40}, 2), 2 * cot / 40, 1e-5f);  // depth along the sight line
    // The formula would give 1.732 / 0.5 = 3.46, so the result is capped at 1.
    EXPECT_FLOAT_EQ(eye.ScreenFraction({0, 0, 0.5f}, 1), 1.0f);           // around the eye
    const RenderView map = RenderView::Orthographic({0, 0, 0}, Quaternion(1, 0, 0, 0), 20, 1, 0.1f, 100);
    // Radius over the view's half height, 2 / 20, whatever the depth.
    EXPECT_NEAR(map.ScreenFraction({0, 0, 5}, 2), 0.1f, 1e-5f);
    EXPECT_NEAR(map.ScreenFraction({0, 0, 90}, 2), 0.1f, 1e-5f);
}

}  // namespace
