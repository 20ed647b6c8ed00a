#include <gtest/gtest.h>

#include "platform/ui/FillGeometry.h"

using namespace platform;

TEST(FillGeometryTest, LinearFillsGrowFromTheirOrigin) {
    struct Case {
        bool horizontal;
        int origin;
        float amount;
        UiRect expected;
    };
    const Case cases[] = {
        {true, 0, 0.25f, {{0, 0}, {0.25f, 1}}}, {true, 1, 0.25f, {{0.75f, 0}, {1, 1}}},
        {false, 0, 0.6f, {{0, 0}, {1, 0.6f}}},  {false, 1, 0.6f, {{0, 0.4f}, {1, 1}}},
        {true, 0, 0, {{0, 0}, {0, 1}}},         {true, 0, 1.5f, {{0, 0}, {1, 1}}},
        {false, 1, -1, {{0, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        const UiRect r = FillGeometry::Linear(c.horizontal, c.origin, c.amount);
        EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-5f);
        EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-5f);
        EXPECT_NEAR(r.max.x, c.expected.max.x, 1e-5f);
        EXPECT_NEAR(r.max.y, c.expected.max.y, 1e-5f);
    }
}

TEST(FillGeometryTest, RadialFillSweepsFromTheOriginEdge) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 end;  // where the sweep stops on the square's outline
    };
    const Case cases[] = {
        {2, true, 0.25f, 0.25f, {1, 0.5f}},   // from the top, clockwise: ends at the right edge
        {2, false, 0.25f, 0.25f, {0, 0.5f}},  // counter-clockwise: at the left edge
        {0, true, 0.5f, 0.5f, {0.5f, 1}},     // from the bottom, half way round: the top
        {1, true, 0.25f, 0.25f, {0.5f, 0}},   // from the right, clockwise: the bottom
        {3, false, 0.125f, 0.125f, {0, 0}},   // from the left, an eighth counter-clockwise: a corner
        {2, true, 1, 1, {0.5f, 1}},           // full circle: back at the start
    };
    for (const auto& c : cases) {
        const auto poly = FillGeometry::Radial360(c.origin, c.clockwise, c.amount);
        ASSERT_GE(poly.size(), 3u);
        EXPECT_EQ(poly.front(), Vector2(0.5f, 0.5f)) << "fans around the centre";
        EXPECT_NEAR(FillGeometry::Area(poly), c.area, 1e-4f) << c.origin << " " << c.amount;
        EXPECT_NEAR(poly.back().x, c.end.x, 1e-4f) << c.origin << " " << c.amount;
        EXPECT_NEAR(poly.back().y, c.end.y, 1e-4f) << c.origin << " " << c.amount;
    }
    EXPECT_TRUE(FillGeometry::Radial360(2, true, 0).empty());
}

TEST(FillGeometryTest, RadialFillPassesTheCornersOnItsWay) {
    // Three quarters from the top, clockwise: right-top, right-bottom and left-bottom corners.
    const auto poly = FillGeometry::Radial360(2, true, 0.75f);
    const std::vector<Vector2> corners(poly.begin() + 2, poly.end() - 1);
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_NEAR(corners[0].x, 1, 1e-5f);
    EXPECT_NEAR(corners[0].y, 1, 1e-5f);
    EXPECT_NEAR(corners[1].x, 1, 1e-5f);
    EXPECT_NEAR(corners[1].y, 0, 1e-5f);
    EXPECT_NEAR(corners[2].x, 0, 1e-5f);
    EXPECT_NEAR(corners[2].y, 0, 1e-5f);
}
