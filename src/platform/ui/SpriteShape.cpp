/*
 * Turns vector shapes into anti-aliased pixels by way of signed distances. Draw takes the pixel
 * box from Bounds, asks Distance at each pixel centre, converts the result to coverage, and then
 * blends the colour in or, for a cut, lowers the alpha. The helpers at the top measure single
 * outlines in the same y-down pixel space.
 */
#include "platform/ui/SpriteShape.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;

float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a, ba = b - a;
    // Clamping to the ends gives lines round caps; the small floor lets a segment of zero length
    // act as a point.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

float RoundBox(Vector2 p, Vector2 min, Vector2 max, float r) {
    const Vector2 c = (min + max) * 0.5f;
    const Vector2 half = (max - min) * 0.5f;
    // A radius beyond half the shorter side is reduced: a 10 x 4 box with radius 5 uses 2.
    r = std::min(r, std::min(half.x, half.y));
    const Vector2 q = glm::abs(p - c) - half + Vector2(r, r);
    return glm::length(glm::max(q, Vector2(0, 0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Distance to any simple polygon, negative inside (even-odd rule).
float PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
    // Fewer than three points enclose nothing, and the huge distance gives no coverage.
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
        // Distances stay squared until the end, so one square root serves all edges.
        d = std::min(d, glm::dot(b, b));
        // Each edge crossed by a horizontal ray from p flips the sign. Pairing >= with < counts a
        // vertex level with p just once where the outline passes through it.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Clockwise degrees from straight up, in [0, 360).
float AngleFromTop(Vector2 d) {
    // With y down, up gives 0, right 90, down 180 and left 270 after the correction below.
    float a = std::atan2(d.x, -d.y) * 180.0f / kPi;
    return a < 0 ? a + 360.0f : a;
}

Vector2 OnCircle(Vector2 c, float r, float degreesFromTop) {
    const float a = degreesFromTop * kPi / 180.0f;
    return c + Vector2(std::sin(a), -std::cos(a)) * r;
}
}  // namespace

float SpriteShape::Distance(Vector2 p) const {
    switch (kind) {
        case Kind::RoundRect:
            return RoundBox(p, points.at(0), points.at(1), radius);
        case Kind::Circle:
            return glm::length(p - points.at(0)) - radius;
        case Kind::Ring: {
            const Vector2 c = points.at(0);
            // The stroke is centred here: radius 60 and width 8 give 56, covering 52 to 60.
            const float mid = radius - width * 0.5f;
            const float a = AngleFromTop(p - c);
            // An arc may start below 0 to run over the top (-90..90 is the upper half).
            const bool inArc = arc.x < 0 ? (a >= arc.x + 360 || a <= arc.y) : (a >= arc.x && a <= arc.y);
            if (arc.y - arc.x >= 360 || inArc) return std::abs(glm::length(p - c) - mid) - width * 0.5f;
            // Beyond the arc, the nearer end point counts, which rounds off both ends.
            const float ends =
                std::min(glm::length(p - OnCircle(c, mid, arc.x)), glm::length(p - OnCircle(c, mid, arc.y)));
            return ends - width * 0.5f;
        }
        case Kind::Polygon:
            return PolygonDistance(p, points);
        case Kind::Line:
            return Segment(p, points.at(0), points.at(1)) - width * 0.5f;
    }
    return 1e9f;
}

void SpriteShape::Bounds(Vector2& min, Vector2& max) const {
    // Coverage needs a distance below half a pixel; one pixel of margin more is safe for all kinds.
    float reach = 1;
    if (kind == Kind::Circle || kind == Kind::Ring) reach += radius;
    if (kind == Kind::Line) reach += width * 0.5f;
    // Starts inverted, so a shape without points gives an empty box and Draw's loops do not run.
    min = Vector2(1e9f);
    max = Vector2(-1e9f);
    for (const Vector2& p : points) {
        min = glm::min(min, p - Vector2(reach));
        max = glm::max(max, p + Vector2(reach));
    }
}

void SpriteShape::Draw(int w, int h, std::vector<float>& rgba) const {
    // Only the pixels near the shape can be covered; a sprite's many small shapes stay cheap.
    Vector2 lo, hi;
    Bounds(lo, hi);
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              x1 = std::min(w, static_cast<int>(std::ceil(hi.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y))),
              y1 = std::min(h, static_cast<int>(std::ceil(hi.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // An outline through the pixel centre gives 0.5, a distance of 0.2 outside gives 0.3,
            // and half a pixel inside gives full coverage.
            const float cover = std::clamp(0.5f - Distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (cover <= 0) continue;
            float* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            if (cut) {
                px[3] *= 1 - cover;
                continue;
            }
            const float a = color.a * cover;
            const float outA = a + px[3] * (1 - a);
            const float src[3] = {color.r, color.g, color.b};
            // Dividing by the new alpha keeps colours straight: white at 0.5 over an empty pixel
            // stays white with alpha 0.5 instead of turning grey.
            for (int i = 0; i < 3; ++i) px[i] = outA > 0 ? (src[i] * a + px[i] * px[3] * (1 - a)) / outA : 0;
            // Written last, because the colour loop still needs the old alpha.
            px[3] = outA;
        }
    }
}

}  // namespace platform
