/*
 * Stands in for a real painter and stores each shape and text it is given, in drawing order, so
 * tests can check positions and colours without a screen.
 */
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/UiPainter.h"

namespace zintra_test {

// Keeps what widgets paint.
class RecordingPainter final : public platform::UiPainter {
public:
    struct Shape {
        std::vector<platform::Vector2> points, uvs;
        platform::Color color;
        // The middle of the shape's corners, in screen pixels.
        platform::Vector2 centre() const {
            // The sum is returned as it is when there are no points, which avoids dividing by
            // zero.
            platform::Vector2 sum{0, 0};
            for (const auto& p : points) sum += p;
            return points.empty() ? sum : sum / static_cast<float>(points.size());
        }
    };
    std::vector<Shape> shapes;
    std::vector<std::pair<std::string, platform::Color>> texts;
    // Clipping is ignored, so shapes outside the clip are recorded too.
    void SetClip(const platform::UiRect*) override {}
    // The points are copied because a span does not own them.
    void Fan(std::span<const platform::Vector2> p, std::span<const platform::Vector2> uv,
             const platform::Color& c, const platform::Texture*) override {
        shapes.push_back({{p.begin(), p.end()}, {uv.begin(), uv.end()}, c});
    }
    void Text(platform::Vector2, float, bool, const platform::Color& c, std::string_view t) override {
        texts.emplace_back(std::string(t), c);
    }
};

}  // namespace zintra_test
