#pragma once
#include <cstdint>

namespace platform {

// The game's shared random generator. Seeded from the system at start-up; Seed(n) (--seed) makes a
// run repeatable, so every draw of game code goes through here rather than its own engine.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Seeds from std::random_device.
    static void SeedFromSystem();

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value();
};

}  // namespace platform
