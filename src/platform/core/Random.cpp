/*
 * Feeds integer and float draws from one lazily created 64-bit Mersenne Twister, so reseeding it
 * changes all later draws.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

void Random::SeedFromSystem() {
    std::random_device device;
    // One draw fills the high 32 bits, the other the low.
    Engine().seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper end, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    // Both ends are reachable, as the game expects: scale a closed [0, 1] draw.
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr double kTop = static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(static_cast<double>(Engine()()) / kTop);
}

}  // namespace platform
