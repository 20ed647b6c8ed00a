#pragma once
// How much the rasteriser is asked to do, process-wide like the interface scale: the 3D view's
// resolution as a fraction of the window (the interface stays at full resolution) and a quality
// level that caps the shadow pass. The desktop options set both; a machine without them draws
// at full scale and high quality.
#include <optional>
#include <string>

namespace platform {

enum class QualityLevel { Low, Medium, High };

struct ShadowLimits {
    bool shadows = true;
    int maxResolution = 4096;  // texels on a side
    float maxDistance = 1e9f;  // metres from the camera
    int shadowTaps = 4;        // filtered lookups per pixel
};

struct RenderQuality {
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.0f;

    static float renderScale;
    static QualityLevel level;

    static std::optional<QualityLevel> Parse(const std::string& name);
    static const char* Name(QualityLevel level);
    static ShadowLimits Limits(QualityLevel level);
    // The size the 3D view is drawn at for a window of `width` x `height` (at least 1 x 1).
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    static Size ScaledSize(int width, int height, float scale);
    // The level a machine holds from the median of a few measured frames (ms), vsync included.
    static QualityLevel PickFor(double medianFrameMs);
    // The render scale that goes with a picked level: a machine that cannot hold high also draws
    // fewer pixels (its fill, not its shadows, is most of the frame).
    static float ScaleFor(QualityLevel level);
};

}  // namespace platform
