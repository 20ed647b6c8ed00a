// Edges of the shared random helpers and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/GenerateRandomNumberWithProbabilty.h"
#include "core/Utility.h"
#include "platform/core/Random.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

namespace {

TEST(RandomHelpers, PercentChanceEdgesAndEmptyRange) {
    platform::Random::Seed(11);
    for (int i = 0; i < 500; ++i) {
        // By the rule "chance >= draw", 0 would still pass on a draw of 0, about once in 100. The
        // 500 rounds check that 0 is refused outright.
        EXPECT_FALSE(GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0));
        EXPECT_TRUE(GenerateRandomNumberWithProbabilty::GenerateRandomNumber(100));
        // An empty range gives back its lower bound; otherwise the upper bound is excluded, so (2,
        // 5) yields 2, 3 or 4.
        EXPECT_EQ(GenerateRandomNumberWithProbabilty::GenerateRandomNumber(3, 3), 3);
        const int r = GenerateRandomNumberWithProbabilty::GenerateRandomNumber(2, 5);
        EXPECT_TRUE(r >= 2 && r < 5) << r;
        const int d = GenerateRandomNumberWithProbabilty::GenerateRandomNumber();
        EXPECT_TRUE(d >= 0 && d <= 99) << d;
    }
}

TEST(RandomHelpers, PercentChanceGivesOneMoreChanceInAHundred) {
    // p passes when p >= a draw in 0..99: 1 % means draws 0 and 1, about 2 in 100.
    platform::Random::Seed(5);
    int hits = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) hits += GenerateRandomNumberWithProbabilty::GenerateRandomNumber(1) ? 1 : 0;
    // About 2000 hits are expected, with a spread of roughly 44, so 0.003 (300 hits) leaves ample
    // room yet still rejects a plain 1 %.
    EXPECT_NEAR(hits / static_cast<double>(n), 0.02, 0.003);
}

TEST(Shuffle, KeepsTheElementsAndLeavesShortListsAlone) {
    std::vector<int> one{7};
    Utility::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> none;
    Utility::Shuffle(none);
    EXPECT_TRUE(none.empty());

    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> v{1, 2, 3};
        Utility::Shuffle(v);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 6u);  // every order of three turns up
    // 600 shuffles over 6 orders average 100 each, so a count of 50 or less points to a skewed
    // shuffle.
    for (const auto& [order, count] : seen) EXPECT_GT(count, 50);
}

}  // namespace
