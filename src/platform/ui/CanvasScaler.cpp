/*
 * Computes how many pixels a canvas unit covers, from the screen size, the scaler's mode and the
 * player's interface scale.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"

namespace platform {

float CanvasScaler::interfaceScale = 1;

void CanvasScaler::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("uiScaleMode", uiScaleMode);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
    v("scaleFactor", scaleFactor);
}

float CanvasScaler::Compute(Vector2 screen) const {
    const float user = interfaceScale > 0 ? interfaceScale : 1.0f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return (scaleFactor > 0 ? scaleFactor : 1.0f) * user;
    // The logarithms below need positive ratios, so a screen or reference without area yields the
    // interface scale alone.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return user;
    // Blending in log space makes a screen twice as wide and half as tall come out at 1.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // On 2560x720 against 1280x720, w is 1 and h is 0: match 0 gives 2, match 1 gives 1 and match
    // 0.5 about 1.41.
    return std::exp2(w + (h - w) * match) * user;
}

}  // namespace platform
