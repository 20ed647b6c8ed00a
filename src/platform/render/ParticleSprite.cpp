/*
 * Computes a round, soft-edged coverage bitmap from each pixel's distance to the centre.
 */
#include "platform/render/ParticleSprite.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<std::uint8_t> ParticleSprite::Coverage(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps the spot symmetric; 1 is the inscribed circle's
            // edge.
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Solid to 35 % of the radius, then a smooth fall to nothing at the rim.
            const float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
            // Smoothstep, flat at both ends, so no ring shows. At r = 0.675, t is 0.5 and coverage
            // about half.
            const float alpha = 1 - t * t * (3 - 2 * t);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                   static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    return pixels;
}

}  // namespace platform
