#pragma once
// The autoplay bot's choices, as a player weighs them, apart from the scene so they can be checked
// case by case: which gun to hold, when to pull the trigger, when to reload, where a grenade pays.
#include <vector>

#include "platform/core/Math.h"

class AutoplayTactics {
public:
    AutoplayTactics() = delete;

    struct Gun {
        bool owned = false;
        bool infinite = false;
        int clip = 0;
        int reserve = 0;
        float damagePerSecond = 0;
        bool HasAmmunition() const { return infinite || clip > 0 || reserve > 0; }
    };

    // The gun to hold: the current one while it has ammunition, else the owned gun with ammunition
    // that hurts most per second; -1 when no owned gun can fire.
    static int PickGun(const std::vector<Gun>& guns, int current);

    // What the bot knows of one living enemy, simple or creature.
    struct Foe {
        platform::Vector3 position{0, 0, 0};
        platform::Vector3 velocity{0, 0, 0};
        bool bites = false;     // strikes from close by: stay out of its reach
        bool keepsFar = false;  // leaps or blows itself up: never let it come near
        bool awake = false;     // hunting already (called, hurt or closing in)
    };

    // How fast a foe closes in on `at` (m/s; negative when it moves away).
    static float ClosingSpeed(const Foe& foe, const platform::Vector3& at);

    // Whom to shoot: a leaper or bomber that is near or charging comes first, then the nearest of
    // the awake (an alerted group is finished before the next one is woken), then the nearest.
    // -1 for no foes.
    static int PickTarget(const std::vector<Foe>& foes, const platform::Vector3& at, float farDistance);

    // Whether to back away from the target: a biter inside `minDistance`, a leaper or bomber inside
    // `farDistance` or charging from up to `chargeDistance`.
    static bool ShouldBackOff(const Foe& foe, const platform::Vector3& at, float minDistance,
                              float farDistance, float chargeDistance);

    // Shots are spent only on an enemy in range and in sight.
    static bool ShouldFire(float distance, float range, bool inSight) { return inSight && distance <= range; }

    // A clip below `lowShare` of its capacity is refilled while no enemy is within `safeDistance`
    // (an endless gun has no reserve to reload from, so it never counts as low).
    static bool ShouldReload(const Gun& gun, int capacity, float lowShare, float nearestEnemy,
                             float safeDistance);

    // The enemy to throw at: the one with the most others within `blastRadius` of it, at least
    // `minGroup` counting itself, within `throwRange` of `from` and far enough for the blast to spare
    // the thrower. False when no group is worth a grenade.
    static bool GrenadeTarget(const std::vector<platform::Vector3>& enemies, const platform::Vector3& from,
                              float throwRange, float blastRadius, int minGroup, platform::Vector3& target);
};
