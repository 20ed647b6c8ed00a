/*
 * Works out one decision per call for an automatic player from plain lists of guns, enemies and
 * distances, keeping nothing between calls. The pickers walk their list in order and replace the
 * best entry on a strict improvement, so a tie goes to the earlier one. Choosing a target and
 * backing away both rest on ClosingSpeed and the same charge threshold, so they agree on what a
 * charge is.
 */
#include "player/AutoplayTactics.h"

#include <limits>

using platform::Vector3;

int AutoplayTactics::PickGun(const std::vector<Gun>& guns, int current) {
    const auto usable = [&](int i) {
        const Gun& gun = guns[static_cast<std::size_t>(i)];
        return gun.owned && gun.HasAmmunition();
    };
    const int n = static_cast<int>(guns.size());
    // The range test has to come first, because usable indexes the list unchecked and current may
    // be -1. Staying with a usable gun also avoids switching whenever a stronger one has
    // ammunition.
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
    // With a capacity of 40 and a lowShare of 0.25 the limit is 10: a clip of 9 is refilled, a
    // clip of 10 is not.
    return gun.clip < capacity * lowShare && nearestEnemy > safeDistance;
}

bool AutoplayTactics::GrenadeTarget(const std::vector<platform::Vector3>& enemies,
                                    const platform::Vector3& from, float throwRange, float blastRadius,
                                    int minGroup, platform::Vector3& target) {
    int bestCount = 0;
    for (const platform::Vector3& centre : enemies) {
        const float away = glm::distance(from, centre);
        // The extra 1 is a margin for the thrower: with a blast radius of 4, a centre 5 away is
        // skipped.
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

namespace {
// Faster than this toward the player counts as a charge; a creature's walk is slower.
constexpr float kChargeSpeed = 3.5f;
// An awake foe is worth this many metres of walking over an idle one.
constexpr float kAwakeBonus = 15;
}  // namespace

float AutoplayTactics::ClosingSpeed(const Foe& foe, const Vector3& at) {
    Vector3 toward = at - foe.position;
    toward.y = 0;
    const float length = glm::length(toward);
    if (length < 1e-3f) return 0;
    return glm::dot(Vector3(foe.velocity.x, 0, foe.velocity.z), toward / length);
}

int AutoplayTactics::PickTarget(const std::vector<Foe>& foes, const Vector3& at, float farDistance) {
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < foes.size(); ++i) {
        const Foe& foe = foes[i];
        const float d = glm::distance(at, foe.position);
        const bool threat = foe.keepsFar && (d < farDistance * 1.5f || ClosingSpeed(foe, at) > kChargeSpeed);
        // The lowest score wins. An awake foe at 20 scores 5 and beats an idle one at 6, while a
        // threat at 30 scores -970 and goes ahead of both.
        const float score = threat ? d - 1000 : (foe.awake ? d - kAwakeBonus : d);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

bool AutoplayTactics::ShouldBackOff(const Foe& foe, const Vector3& at, float minDistance, float farDistance,
                                    float chargeDistance) {
    const float d = glm::distance(at, foe.position);
    if (foe.bites && d < minDistance) return true;
    if (!foe.keepsFar) return false;
    return d < farDistance || (d < chargeDistance && ClosingSpeed(foe, at) > kChargeSpeed);
}
