#pragma once
#include "platform/core/Math.h"

namespace platform {

// Movement and aim vectors set by a script ("move", "aim"); the game's test input source reads them
// in place of sticks and keys.
class TestInputState {
public:
    static inline Vector2 move{0, 0};
    static inline Vector2 aim{0, 0};

    static void Reset() {
        move = {0, 0};
        aim = {0, 0};
    }
};

}  // namespace platform
