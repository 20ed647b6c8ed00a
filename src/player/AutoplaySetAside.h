#pragma once
// Foes the bot has walked toward for a while without getting any nearer (a way the navigation mesh
// promises but a prop's corner blocks, an enemy that never wakes): it turns to the others for a
// time, then tries again. A set-aside foe that moves comes back at once.
#include <vector>

#include "platform/core/Math.h"
#include "player/AutoplayTactics.h"

class AutoplaySetAside {
public:
    static constexpr float kNoProgressSeconds = 8;  // hunting without getting 1 m nearer
    static constexpr float kAsideSeconds = 20;
    static constexpr float kSamePlace = 2;  // a foe within this of where it was set aside

    // Drops the foes now set aside, unless that would leave none.
    void Filter(std::vector<AutoplayTactics::Foe>& foes) const;
    // Each frame: the foe hunted (null when none) and whether a shot at it is clear.
    void Track(const AutoplayTactics::Foe* hunted, const platform::Vector3& at, bool inSight, float dt);

private:
    struct Aside {
        platform::Vector3 position;
        float seconds;
    };
    bool IsAside(const platform::Vector3& position) const;

    std::vector<Aside> aside_;
    platform::Vector3 hunted_{0, 0, 0};
    float best_ = 0;
    float timer_ = 0;
    bool tracking_ = false;
};
