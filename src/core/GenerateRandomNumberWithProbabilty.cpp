/*
 * Draws random integers and percent chances. Fixed outcomes return before the generator is used,
 * so they do not advance a seeded sequence.
 */
#include "core/GenerateRandomNumberWithProbabilty.h"

#include "platform/core/Random.h"

namespace Zintra::Utility {

int GenerateRandomNumberWithProbabilty::GenerateRandomNumber(int min, int max) {
    if (min == max) return min;
    return platform::Random::Range(min, max);
}

bool GenerateRandomNumberWithProbabilty::GenerateRandomNumber(int probabilty) {
    // Needed because the comparison below would let 0 win on a draw of 0.
    if (probabilty == 0) return false;
    if (probabilty == 100) return true;
    return probabilty >= GenerateRandomNumber();
}

int GenerateRandomNumberWithProbabilty::GenerateRandomNumber() {
    return platform::Random::Range(0, 100);
}

}  // namespace Zintra::Utility
