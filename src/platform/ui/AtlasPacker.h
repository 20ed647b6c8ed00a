#pragma once
#include <vector>

namespace platform {

// Places rectangles on shelves in a square-ish texture, tallest first, with a gap between them so
// that filtering never mixes neighbours.
class AtlasPacker {
public:
    struct Place {
        int x = 0, y = 0;
    };
    // Returns one place per size and sets the texture size (width fixed, height a power of two).
    static std::vector<Place> Pack(const std::vector<std::pair<int, int>>& sizes, int width, int gap,
                                   int& outHeight);
};

}  // namespace platform
