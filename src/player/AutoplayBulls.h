#pragma once
// How the autoplay bot meets bulls: their axe lands anywhere within ten metres once they stand
// next to the player, so they are shot from afar and never let close; a charging bison is
// sidestepped.
#include "platform/core/Math.h"

class BehaviourEnemy;

class AutoplayBulls {
public:
    AutoplayBulls() = delete;

    // Bulls (and the bisons they become) are kept at a distance like leapers.
    static bool KeepsFar(const BehaviourEnemy& creature);

    // When a bison charges at `at` from close by, turns `move` to the side of its line (the side
    // the player already leans to); false, and `move` unchanged, when none does.
    static bool SidestepCharge(const platform::Vector3& at, platform::Vector2& move);
};
