#pragma once
// How the autoplay bot meets a bison: it charges at twice a bull's run, too fast to back away from,
// so the bot steps off its line instead.
#include "platform/core/Math.h"

class AutoplayBulls {
public:
    AutoplayBulls() = delete;

    // When a bison charges at `at` from close by, turns `move` to the side of its line (the side
    // the player already leans to); false, and `move` unchanged, when none does.
    static bool SidestepCharge(const platform::Vector3& at, platform::Vector2& move);
};
