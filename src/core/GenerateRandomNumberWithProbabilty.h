#pragma once
// Random draws with the game's conventions, all from the engine's shared (seedable) generator.
namespace Zintra::Utility {

class GenerateRandomNumberWithProbabilty {
public:
    GenerateRandomNumberWithProbabilty() = delete;

    // Uniform in [min, max); min when the range is empty.
    static int GenerateRandomNumber(int min, int max);
    // A percent chance: never at 0, always at 100, otherwise probabilty >= a draw in 0..99
    // (so p gives p + 1 chances in 100).
    static bool GenerateRandomNumber(int probabilty);
    // Uniform in 0..99.
    static int GenerateRandomNumber();
};

}  // namespace Zintra::Utility
