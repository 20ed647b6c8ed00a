/*
 * Computes noise from position and seed alone, with no stored state. Sample sums Octave curves,
 * and Octave blends the Lattice values on either side of its position.
 */
#include "platform/render/SmoothNoise.h"

#include <cmath>

namespace platform {

float SmoothNoise::Lattice(std::int64_t i, std::uint32_t seed) {
    // A small integer hash (splitmix-like) mapped to [-1, 1].
    std::uint64_t x = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull + seed * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 31;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 29;
    // The top 24 bits fit a float exactly; divided by 2^23 they span 0 to just under 2.
    return static_cast<float>(x >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float SmoothNoise::Octave(float t, std::uint32_t seed) {
    const float cell = std::floor(t);
    const float f = t - cell;
    // The slope is zero at both ends, so neighbouring cells join without a kink.
    const float ease = f * f * f * (f * (f * 6 - 15) + 10);
    const auto i = static_cast<std::int64_t>(cell);
    const float a = Lattice(i, seed), b = Lattice(i + 1, seed);
    return a + (b - a) * ease;
}

float SmoothNoise::Sample(float t, std::uint32_t seed, int octaves) {
    float sum = 0, weight = 1, total = 0, frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += Octave(t * frequency + static_cast<float>(o) * 17.31f,
                      seed + static_cast<std::uint32_t>(o) * 7919u) *
               weight;
        total += weight;
        weight *= 0.5f;
        frequency *= 2;
    }
    // Three octaves weigh 1.75 in total, and dividing by that restores the range; zero octaves
    // give 0.
    return total > 0 ? sum / total : 0;
}

}  // namespace platform
