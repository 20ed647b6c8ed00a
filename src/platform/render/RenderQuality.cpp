#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace platform {

float RenderQuality::renderScale = 1;
QualityLevel RenderQuality::level = QualityLevel::High;

namespace {
// A frame at 60 a second with a little margin for vsync jitter holds high; one that would hold
// 40 a second gets medium's lighter shadow pass; anything slower draws low.
constexpr double kHighUpToMs = 18.0;
constexpr double kMediumUpToMs = 26.0;
}  // namespace

std::optional<QualityLevel> RenderQuality::Parse(const std::string& name) {
    if (name == "low") return QualityLevel::Low;
    if (name == "medium") return QualityLevel::Medium;
    if (name == "high") return QualityLevel::High;
    return std::nullopt;
}

const char* RenderQuality::Name(QualityLevel l) {
    if (l == QualityLevel::Low) return "low";
    if (l == QualityLevel::Medium) return "medium";
    return "high";
}

ShadowLimits RenderQuality::Limits(QualityLevel l) {
    // Low keeps the shadows (figures stand on the ground by them) but in a small, near map.
    if (l == QualityLevel::Low) return {true, 512, 22.0f, 1};
    if (l == QualityLevel::Medium) return {true, 1024, 30.0f, 1};
    return {true, 2048, 40.0f, 4};
}

RenderQuality::Size RenderQuality::ScaledSize(int width, int height, float scale) {
    const float s = std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : kMaxScale;
    auto side = [s](int n) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(n) * s))); };
    return {side(width), side(height)};
}

QualityLevel RenderQuality::PickFor(double medianFrameMs) {
    if (!(medianFrameMs > 0)) return QualityLevel::High;  // nothing measured
    if (medianFrameMs <= kHighUpToMs) return QualityLevel::High;
    if (medianFrameMs <= kMediumUpToMs) return QualityLevel::Medium;
    return QualityLevel::Low;
}

float RenderQuality::ScaleFor(QualityLevel l) {
    if (l == QualityLevel::Low) return 0.65f;
    if (l == QualityLevel::Medium) return 0.75f;
    return 1.0f;
}

}  // namespace platform
