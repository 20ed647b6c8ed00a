/*
 * Pure decisions on plain numbers: nothing here reads the scene or keeps state between calls, so
 * the same input gives the same answer.
 */
#include "player/AutoplayTactics.h"

int AutoplayTactics::PickGun(const std::vector<Gun>& guns, int current) {
    const auto usable = [&](int i) {
        const Gun& gun = guns[static_cast<std::size_t>(i)];
        return gun.owned && gun.HasAmmunition();
    };
    const int n = static_cast<int>(guns.size());
    // Keeping a usable gun, even a weaker one, stops the bot from switching back and forth.
    if (current >= 0 && current < n && usable(current)) return current;
    int best = -1;
    for (int i = 0; i < n; ++i) {
        if (!usable(i)) continue;
        if (best < 0 || guns[static_cast<std::size_t>(i)].damagePerSecond >
                            guns[static_cast<std::size_t>(best)].damagePerSecond)
            best = i;
    }
    return best;
}

bool AutoplayTactics::ShouldReload(const Gun& gun, int capacity, float lowShare, float nearestEnemy,
                                   float safeDistance) {
    if (gun.infinite || gun.reserve <= 0 || capacity <= 0) return false;
    // With a capacity of 30 and a share of 0.5, a clip of 14 is low and 15 is not.
    return gun.clip < capacity * lowShare && nearestEnemy > safeDistance;
}

bool AutoplayTactics::GrenadeTarget(const std::vector<platform::Vector3>& enemies,
                                    const platform::Vector3& from, float throwRange, float blastRadius,
                                    int minGroup, platform::Vector3& target) {
    int bestCount = 0;
    for (const platform::Vector3& centre : enemies) {
        const float away = glm::distance(from, centre);
        // With a blast radius of 4 and a range of 12, only centres more than 5 and at most 12 away
        // qualify.
        if (away > throwRange || away <= blastRadius + 1) continue;
        int count = 0;
        for (const platform::Vector3& other : enemies)
            if (glm::distance(other, centre) <= blastRadius) ++count;
        if (count >= minGroup && count > bestCount) {
            bestCount = count;
            target = centre;
        }
    }
    return bestCount > 0;
}
