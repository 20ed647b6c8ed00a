/*
 * Times the approach to one foe and shelves its position when the distance stops shrinking. Track
 * ages and fills the list that Filter reads. Foes are told apart by place alone, so another one
 * standing within kSamePlace of a shelved spot is dropped too.
 */
#include "player/AutoplaySetAside.h"

#include <algorithm>
#include <glm/geometric.hpp>

using Foe = AutoplayTactics::Foe;

bool AutoplaySetAside::IsAside(const platform::Vector3& position) const {
    return std::any_of(aside_.begin(), aside_.end(),
                       [&](const Aside& a) { return glm::distance(a.position, position) < kSamePlace; });
}

void AutoplaySetAside::Filter(std::vector<Foe>& foes) const {
    if (aside_.empty()) return;
    std::vector<Foe> kept;
    for (const Foe& foe : foes)
        if (!IsAside(foe.position)) kept.push_back(foe);
    if (!kept.empty()) foes.swap(kept);
}

void AutoplaySetAside::Track(const Foe* hunted, const platform::Vector3& at, bool inSight, float dt) {
    for (Aside& a : aside_) a.seconds -= dt;
    std::erase_if(aside_, [](const Aside& a) { return a.seconds <= 0; });
    if (!hunted || inSight) {
        tracking_ = false;
        return;
    }
    const float d = glm::distance(at, hunted->position);
    // The hunted position is not refreshed while tracking, so a foe that strays over 2 m from
    // where it began restarts the clock.
    if (!tracking_ || glm::distance(hunted_, hunted->position) > kSamePlace) {
        tracking_ = true;
        hunted_ = hunted->position;
        best_ = d;
        timer_ = 0;
        return;
    }
    // From a best of 20 m, reaching 19.5 leaves the timer running, while 18.9 resets it.
    if (d < best_ - 1) {
        best_ = d;
        timer_ = 0;
        return;
    }
    timer_ += dt;
    if (timer_ < kNoProgressSeconds) return;
    aside_.push_back({hunted_, kAsideSeconds});
    tracking_ = false;
}
