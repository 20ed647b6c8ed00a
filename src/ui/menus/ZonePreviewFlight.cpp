#include "ui/menus/ZonePreviewFlight.h"

#include <cmath>

platform::Vector3 ZonePreviewFlight::PositionAt(float seconds) const {
    constexpr float kTau = 6.28318530718f;
    const float loop = loopSeconds > 0.1f ? loopSeconds : 0.1f;
    const float phase = kTau * std::fmod(seconds, loop) / loop;
    // A full circle runs on; a shorter arc eases back and forth so the loop has no jump.
    const float degrees =
        arc >= 360 ? startAngle + 360 * phase / kTau : startAngle + arc * 0.5f * (1 - std::cos(phase));
    const float angle = degrees * kTau / 360;
    const float r = radius + radiusSwing * std::sin(phase);
    const float h = height + heightSwing * std::sin(2 * phase);
    return center + platform::Vector3(std::sin(angle) * r, h, -std::cos(angle) * r);
}
