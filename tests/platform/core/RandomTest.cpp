// The shared random generator: a seed repeats a run, and draws stay inside their ranges.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace {

using platform::Random;

// Reseeding on entry makes the result depend on the seed alone, not on draws made by earlier
// tests. The sum mixes a float draw with an integer draw, so a difference in either kind shows up
// when two results are compared.
std::vector<float> Draws(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Value() + static_cast<float>(Random::Range(0, 1000)));
    return out;
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(RandomTest, IntRangeExcludesItsTopAndReachesEveryValue) {
    Random::Seed(1);
    std::set<int> seen;
    // With five possible values, a thousand draws make a missed one practically impossible. A
    // stray 3 would show as a sixth element.
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, FloatRangeStaysInsideItsClosedBounds) {
    Random::Seed(2);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(-1.5f, 2.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 2.5f);
        const float v = Random::Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(RandomTest, EmptyRangesGiveTheirMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A top below the bottom counts as empty too.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
