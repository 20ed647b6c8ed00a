#pragma once
// The picture a particle shows when its material names none: a round spot that fades to nothing
// at its rim, so smoke, sparks and dust read as puffs and not as flat squares.
#include <cstdint>
#include <vector>

namespace platform {

class ParticleSprite {
public:
    static constexpr const char* kTextureKey = "#particle";
    static constexpr int kSize = 64;

    // Coverage (0 clear to 255 solid), rows top first: solid in the middle, smoothly clear by the
    // edge of the inscribed circle and beyond it.
    static std::vector<std::uint8_t> Coverage(int size = kSize);
};

}  // namespace platform
