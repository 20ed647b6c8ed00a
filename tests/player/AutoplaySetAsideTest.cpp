/*
 * Feeds frames of a hunt to AutoplaySetAside::Track, then passes a list of foes to Filter, which
 * removes the one set aside from the vector in place, so the list's size is the result. A second
 * foe is listed where a removal is possible, because a foe with no alternative is kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/AutoplaySetAside.h"

namespace {

using Foe = AutoplayTactics::Foe;
using platform::Vector3;

Foe At(float x, float z) {
    Foe foe;
    foe.position = Vector3(x, 0, z);
    return foe;
}

// Hunts `foe` from `at` for `seconds` in 0.1 s frames.
void Hunt(AutoplaySetAside& aside, const Foe& foe, const Vector3& at, float seconds, bool inSight = false) {
    for (float t = 0; t < seconds; t += 0.1f) aside.Track(&foe, at, inSight, 0.1f);
}

TEST(AutoplaySetAsideTest, AFoeHuntedWithoutProgressIsSetAsideForAWhile) {
    struct Row {
        const char* what;
        float seconds;
        bool inSight;
        bool setAside;
    };
    // The first two rows bracket the limit between 7.5 and 8.5 seconds; the third outlasts it by
    // far, but sight of the foe prevents the set-aside.
    const Row rows[] = {
        {"stuck 7.5 s", 7.5f, false, false},
        {"stuck 8.5 s", 8.5f, false, true},
        {"in sight all along", 20, true, false},
    };
    for (const Row& row : rows) {
        AutoplaySetAside aside;
        const Foe far = At(0, 30);
        Hunt(aside, far, Vector3(0, 0, 0), row.seconds, row.inSight);
        std::vector<Foe> foes{far, At(10, 0)};
        aside.Filter(foes);
        EXPECT_EQ(foes.size(), row.setAside ? 1u : 2u) << row.what;
    }
}

TEST(AutoplaySetAsideTest, GettingNearerMovingOrTimePassingBringsTheFoeBack) {
    AutoplaySetAside closing;
    const Foe far = At(0, 30);
    // The last step stands at z 4.95, so the gap shrinks from 30 to 25.05 over a time that would
    // set the foe aside if the hunter stood still.
    for (int step = 0; step < 100; ++step)  // 10 s, a metre nearer every 2 s
        closing.Track(&far, Vector3(0, 0, step * 0.05f), false, 0.1f);
    std::vector<Foe> foes{far, At(10, 0)};
    closing.Filter(foes);
    EXPECT_EQ(foes.size(), 2u) << "progress keeps the hunt on";

    AutoplaySetAside aside;
    Hunt(aside, far, Vector3(0, 0, 0), 9);
    std::vector<Foe> moved{At(0, 33), At(10, 0)};
    aside.Filter(moved);
    EXPECT_EQ(moved.size(), 2u) << "a foe that moved is hunted again";

    std::vector<Foe> alone{far};
    aside.Filter(alone);
    EXPECT_EQ(alone.size(), 1u) << "never left with nobody to hunt";

    const Vector3 still(0, 0, 0);
    // A null foe means nobody is hunted, yet the frame time still counts towards the foe's return.
    for (float t = 0; t < AutoplaySetAside::kAsideSeconds; t += 0.1f) {
        aside.Track(nullptr, still, false, 0.1f);
    }
    std::vector<Foe> later{far, At(10, 0)};
    aside.Filter(later);
    EXPECT_EQ(later.size(), 2u) << "tried again after a while";
}

}  // namespace
