#pragma once
// The autoplay bot in a defence level: it guards its post by the structure instead of hunting
// across the zone, and shoots first at the enemies closest to the structure, unless one is at its
// own throat.
#include <vector>

#include "platform/core/Math.h"
#include "player/AutoplayTactics.h"

class AutoplayDefence {
public:
    AutoplayDefence() = delete;

    static constexpr float kSelfDefence = 6;  // a foe this close to the bot is shot first
    static constexpr float kLeash = 10;       // how far from its post the bot lets itself be drawn

    // The defence level's structure and the player's post beside it; false outside defence levels.
    static bool Post(platform::Vector3& structure, platform::Vector3& post);
    // The foe to shoot, given the usual pick (-1 for none).
    static int PickTarget(const std::vector<AutoplayTactics::Foe>& foes, const platform::Vector3& at,
                          int usualPick);
    // Chooses among `foes` for a structure at `structure` (no scene needed).
    static int PickNearStructure(const std::vector<AutoplayTactics::Foe>& foes, const platform::Vector3& at,
                                 const platform::Vector3& structure, int usualPick);
    // Pulls `move` back toward the post once the bot strays past the leash, unless a foe is at
    // its throat (`nearest` metres away): then dodging comes first.
    static void HoldPost(const platform::Vector3& at, float nearest, platform::Vector2& move);
};
