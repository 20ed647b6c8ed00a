#pragma once
#include <cstdint>

namespace platform {

// Smooth, repeatable 1D noise in [-1, 1]: value noise over integer lattice points, eased with a
// quintic curve, summed over octaves of doubling frequency and halving weight. Each seed gives
// an unrelated curve, so camera axes shake independently.
class SmoothNoise {
public:
    static float Sample(float t, std::uint32_t seed, int octaves = 3);

private:
    static float Lattice(std::int64_t i, std::uint32_t seed);
    static float Octave(float t, std::uint32_t seed);
};

}  // namespace platform
