/*
 * Checks when AutoplayRoute::Next keeps the corner it chose and when it takes the one in the path
 * just given. The tests let Next choose, pass time with Tick where it matters, then offer a path
 * round the other end of the wall, so the corner returned shows whether the hold survived.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/AutoplayRoute.h"

namespace {

using platform::Vector3;

// Halfway along a wall that runs east-west between the bot and its goal: the mesh's path goes
// round one end or the other, and flips between them as the bot sways.
const Vector3 kFrom(0, 0, 0);
const Vector3 kGoal(0, 0, 10);
const std::vector<Vector3> kWest{kFrom, Vector3(-3, 0, 0.5f), kGoal};
const std::vector<Vector3> kEast{kFrom, Vector3(3, 0, 0.5f), kGoal};

TEST(AutoplayRouteTest, KeepsToTheWayChosenWhileThePathFlips) {
    AutoplayRoute route;
    EXPECT_EQ(route.Next(kFrom, kGoal, kWest), kWest[1]);
    for (int frame = 0; frame < 10; ++frame) {
        route.Tick(0.1f);
        // Even frames offer the east path and odd ones the west. The ten ticks add up to one
        // second and the bot drifts only to x -0.45, so neither time nor nearness ends the hold.
        EXPECT_EQ(route.Next(Vector3(-0.05f * frame, 0, 0), kGoal, frame % 2 ? kWest : kEast), kWest[1])
            << "frame " << frame;
    }
}

TEST(AutoplayRouteTest, ChoosesAfreshWhenTheHoldNoLongerApplies) {
    struct Row {
        const char* what;
        Vector3 from;
        Vector3 goal;
        float seconds;
    };
    // Each row breaks one condition. In the first the bot is about 0.41 from the west corner, in
    // the second the goal shifts by 3, and in the third only time passes.
    const Row rows[] = {
        {"the corner reached", Vector3(-2.6f, 0, 0.4f), kGoal, 0.5f},
        {"the goal moved", kFrom, Vector3(0, 0, 13), 0.5f},
        {"held long enough", kFrom, kGoal, AutoplayRoute::kHoldSeconds + 0.1f},
    };
    for (const Row& row : rows) {
        AutoplayRoute route;
        route.Next(kFrom, kGoal, kWest);
        route.Tick(row.seconds);
        const std::vector<Vector3> east{row.from, Vector3(3, 0, 0.5f), row.goal};
        EXPECT_EQ(route.Next(row.from, row.goal, east), east[1]) << row.what;
    }
}

TEST(AutoplayRouteTest, AStraightWayOrNoPathIsReadEveryFrame) {
    AutoplayRoute route;
    EXPECT_EQ(route.Next(kFrom, kGoal, {kFrom, kGoal}), kGoal);
    EXPECT_EQ(route.Next(kFrom, kGoal, kEast), kEast[1]) << "a straight way is not held";
    AutoplayRoute none;
    EXPECT_EQ(none.Next(kFrom, kGoal, {}), kGoal) << "no path: straight for the goal";
}

}  // namespace
