// A shape drawn within its bounds paints exactly what painting every pixel of the sprite would.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/ui/SpriteShape.h"

using namespace platform;

namespace {

// Every pixel of the sprite, the slow way.
std::vector<float> Reference(const SpriteShape& s, int w, int h) {
    // Starts fully transparent, so pixels the shape does not touch stay at 0.
    std::vector<float> rgba(static_cast<std::size_t>(w) * h * 4, 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance is taken at the pixel's centre and is negative inside the shape. The edge
            // fades over one pixel: -0.5 or less gives full cover, 0 gives 0.5, and 0.5 or more
            // gives none.
            const float cover = std::clamp(0.5f - s.Distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (cover > 0) rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = s.color.a * cover;
        }
    return rgba;
}

SpriteShape Shape(SpriteShape::Kind kind, std::vector<Vector2> points, float radius, float width = 0,
                  Vector2 arc = {0, 360}) {
    SpriteShape s;
    s.kind = kind;
    s.points = std::move(points);
    s.radius = radius;
    s.width = width;
    s.arc = arc;
    return s;
}

TEST(SpriteShapeBoundsTest, DrawingWithinTheBoundsMissesNoCoveredPixel) {
    using K = SpriteShape::Kind;
    // Fractional corners, a centre left of the sprite, a partial arc and a notched polygon are
    // shapes for which bounds cut too tight would lose edge pixels.
    const SpriteShape cases[] = {
        Shape(K::Circle, {{20, 20}}, 9.3f),
        Shape(K::Circle, {{-3, 40}}, 12),  // partly off the sprite
        Shape(K::Ring, {{32, 32}}, 20, 4, {-60, 200}),
        Shape(K::RoundRect, {{4.5f, 6}, {50, 30.2f}}, 6),
        Shape(K::Polygon, {{10, 60}, {32, 2}, {62, 60}, {32, 44}}, 0),
        Shape(K::Line, {{2, 2}, {60, 50}}, 0, 5.5f),
    };
    constexpr int kW = 64, kH = 64;
    for (const SpriteShape& s : cases) {
        std::vector<float> drawn(static_cast<std::size_t>(kW) * kH * 4, 0.0f);
        s.Draw(kW, kH, drawn);
        const std::vector<float> expected = Reference(s, kW, kH);
        // Only alpha is compared, as Reference fills no other channel. Index 259 is pixel 64, the
        // first of the second row.
        for (std::size_t i = 3; i < drawn.size(); i += 4)
            ASSERT_FLOAT_EQ(drawn[i], expected[i]) << static_cast<int>(s.kind) << " at pixel " << i / 4;
    }
}

}  // namespace
