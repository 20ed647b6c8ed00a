#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace platform {

// How a canvas turns screen pixels into canvas units. The game lays out against 1280x720 and
// matches height (matchWidthOrHeight 1): the vertical layout is the same on every screen, wider
// screens give more room at the sides. Bottom-anchored HUD elements such as the two joysticks
// (at (-255, -283) and (255, -283) from the canvas centre, i.e. 77 units above the bottom edge)
// therefore keep their place on any landscape screen; a stick background up to 154 units across
// stays whole on screen there.
class CanvasScaler final : public Component {
    ZINTRA_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 1;  // 0 width, 1 height, between: a geometric blend
    float scaleFactor = 1;         // for ConstantPixelSize
    // The player's interface scale, over every canvas at once (the options screen's); 1 at start.
    static float interfaceScale;

    void Fields(FieldVisitor& v) override;
    // Pixels per canvas unit on a screen of this size.
    float Compute(Vector2 screen) const;
};

}  // namespace platform

ZINTRA_ENUM(platform::CanvasScaler::ScaleMode, {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1});
