/*
 * Walks navigation agents over a baked test zone and checks where they stop, how they turn and
 * when they belong to the crowd. A test bakes the zone, spawns agents, sets destinations and steps
 * the world by frames or seconds; one test spawns before baking to check late joining. The counts
 * on nav show which agents take part. Positions come out of a simulation in small steps, so
 * arrival is checked with a tolerance.
 */
#include <gtest/gtest.h>

#include "NavTestZone.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

class NavAgentTest : public zintra_test::NavTest {
protected:
    // Frames until `done` holds or `seconds` pass; whether it held.
    template <class F> bool RunUntil(double seconds, F&& done) {
        // Sixty frames make one second of game time. The cast drops any part of a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Checked before each step, so a condition that already holds costs no frame. The
            // return below covers the last step.
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

struct StopCase {
    float stoppingDistance;
    bool autoBraking;
};

class NavStoppingTest : public NavAgentTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(NavStoppingTest, StopsWithinTheStoppingDistanceAndStays) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    agent->stoppingDistance = GetParam().stoppingDistance;
    agent->autoBraking = GetParam().autoBraking;
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    // The request is accepted here, but the path appears only once a frame has run.
    EXPECT_TRUE(agent->pathPending());
    Frames(1);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    // From x = -10 to x = 10 the straight way is 20 long.
    EXPECT_NEAR(agent->remainingDistance(), 20, 0.3f);
    RunFor(10);
    // For a stopping distance of 3 the gap must end between 2.7 and 3.1 with braking, and between
    // 2.2 and 3.1 without.
    const float gap = FlatDistance(Pos(agent), {10, 0, 0});
    EXPECT_LE(agent->remainingDistance(), GetParam().stoppingDistance + 0.1f);
    EXPECT_LE(gap, GetParam().stoppingDistance + 0.1f);
    // Braking takes at most speed^2 / (2 acceleration) past the stopping point.
    EXPECT_GE(gap, GetParam().stoppingDistance - (GetParam().autoBraking ? 0.3f : 0.8f));
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    // Halting short of the goal must not replace the requested point with the place of the stop.
    EXPECT_EQ(agent->destination(), Vector3(10, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Distances, NavStoppingTest,
                         ::testing::Values(StopCase{0, true}, StopCase{1, true}, StopCase{3, true},
                                           StopCase{3, false}));

TEST_F(NavAgentTest, StopHoldsPlaceAndResumeWalksOnToTheSameDestination) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    RunFor(1);
    agent->SetStopped(true);
    RunFor(1);  // decelerate
    // Taken after the second of slowing down, so the check below measures creeping and not
    // braking.
    const Vector3 held = Pos(agent);
    RunFor(2);
    EXPECT_LT(glm::distance(Pos(agent), held), 0.05f);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_EQ(agent->destination(), Vector3(10, 0, 0));
    agent->SetStopped(false);
    // No new destination is set: the agent has to walk on with the one it kept.
    EXPECT_TRUE(RunUntil(10, [&] { return FlatDistance(Pos(agent), {10, 0, 0}) < 0.1f; }));
}

TEST_F(NavAgentTest, FollowsAMovingDestinationAndResumesWhenItMovesAway) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({0, 0, 0});
    agent->stoppingDistance = 2;
    Vector3 goal(6, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    RunFor(4);
    EXPECT_NEAR(FlatDistance(Pos(agent), goal), 2, 0.2f);
    goal = {6, 0, 10};
    for (int i = 0; i < 60 * 6; ++i) {
        // Setting the goal again on each frame is how a chaser would use the agent. Repeating the
        // same point must not keep it from making progress.
        agent->SetDestination(goal);
        Frames(1);
    }
    EXPECT_NEAR(FlatDistance(Pos(agent), goal), 2, 0.2f);
}

TEST_F(NavAgentTest, CrossingAgentsDoNotOverlap) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* a = Spawn({-8, 0, 0});
    // Starts 0.1 off the other agent's line, so the two do not meet in perfect symmetry.
    NavMeshAgent* b = Spawn({8, 0, 0.1f});
    ASSERT_TRUE(a->SetDestination({8, 0, 0}));
    ASSERT_TRUE(b->SetDestination({-8, 0, 0}));
    // Larger than any distance in the zone, so the first frame replaces it.
    float closest = 1e9f;
    for (int i = 0; i < 60 * 10; ++i) {
        Frames(1);
        closest = std::min(closest, FlatDistance(Pos(a), Pos(b)));
    }
    // Ten percent of the combined radii is allowed as overlap in the simulation.
    EXPECT_GE(closest, (a->radius + b->radius) * 0.9f);
    // Both must still arrive, so keeping apart may not end in a standoff.
    EXPECT_LT(FlatDistance(Pos(a), {8, 0, 0}), 0.3f);
    EXPECT_LT(FlatDistance(Pos(b), {-8, 0, 0}), 0.3f);
}

struct BlockerCase {
    bool blockerEnabled;
    bool walkerPassesThroughIt;
};

class NavBlockerTest : public NavAgentTest, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(NavBlockerTest, OnlyAnEnabledAgentIsInTheWay) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* blocker = Spawn({0, 0, 0});
    blocker->SetEnabled(GetParam().blockerEnabled);
    NavMeshAgent* walker = Spawn({-6, 0, 0});
    // No frame has run since the disable, so the agent must leave the crowd at once.
    EXPECT_EQ(nav->crowdAgentCount(), GetParam().blockerEnabled ? 2 : 1);
    EXPECT_EQ(blocker->isOnNavMesh(), GetParam().blockerEnabled);
    ASSERT_TRUE(walker->SetDestination({6, 0, 0}));
    float closest = 1e9f;
    for (int i = 0; i < 60 * 6; ++i) {
        Frames(1);
        // Measured to the origin where the blocker was placed, not to its current position, which
        // may have shifted.
        closest = std::min(closest, FlatDistance(Pos(walker), {0, 0, 0}));
    }
    // One comparison serves both rows: a straight walk passes within 0.2 of the origin, while a
    // detour stays farther out.
    EXPECT_EQ(closest < 0.2f, GetParam().walkerPassesThroughIt) << "closest approach " << closest;
    EXPECT_LT(FlatDistance(Pos(walker), {6, 0, 0}), 0.3f);
    // In the row where the blocker was enabled all along, this must not add it a second time.
    blocker->SetEnabled(true);
    EXPECT_EQ(nav->crowdAgentCount(), 2) << "re-enabling rejoins the crowd";
    EXPECT_TRUE(blocker->isOnNavMesh());
}

INSTANTIATE_TEST_SUITE_P(Blockers, NavBlockerTest,
                         ::testing::Values(BlockerCase{false, true}, BlockerCase{true, false}));

TEST_F(NavAgentTest, DestroyedAgentLeavesTheCrowd) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({0, 0, 0});
    // A second agent stays behind to show that only the destroyed one leaves.
    Spawn({3, 0, 0});
    EXPECT_EQ(nav->crowdAgentCount(), 2);
    Destroy(agent->gameObject());
    // The counts are read after a full frame, so they do not depend on the object vanishing inside
    // Destroy.
    Frames(1);
    EXPECT_EQ(nav->crowdAgentCount(), 1);
    EXPECT_EQ(nav->registeredAgentCount(), 1);
}

TEST_F(NavAgentTest, TimeScaleZeroFreezesAgents) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    // Gets the agent moving first, so that there is motion to freeze.
    RunFor(1);
    Time::timeScale = 0;
    const Vector3 frozen = Pos(agent);
    const Quaternion heading = agent->transform()->rotation();
    RunFor(2);
    // Compared exactly, because a frozen agent must not move even by a rounding error.
    EXPECT_EQ(Pos(agent), frozen);
    EXPECT_EQ(agent->transform()->rotation(), heading);
    Time::timeScale = 1;
    RunFor(1);
    // The walk has to continue without a new destination, covering more than two units within the
    // second.
    EXPECT_GT(glm::distance(Pos(agent), frozen), 2.0f);
}

TEST_F(NavAgentTest, AgentMadeBeforeTheMeshJoinsWhenItIsBaked) {
    NavMeshAgent* agent = Spawn({2, 0.3f, 2});
    EXPECT_FALSE(agent->isOnNavMesh());
    // Refused while there is no mesh, and not remembered: the test sets the destination again
    // after baking.
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    ASSERT_TRUE(BakeZone());
    // No frame has run since the bake, so waiting agents must join as part of it.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).y, 0, 0.2f) << "placed on the nearest mesh point";
    EXPECT_TRUE(agent->SetDestination({5, 0, 5}));
    RunFor(3);
    EXPECT_LT(FlatDistance(Pos(agent), {5, 0, 5}), 0.1f);
}

TEST_F(NavAgentTest, TurnsTowardItsMotionAtAngularSpeed) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({0, 0, 0});
    agent->angularSpeed = 90;
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));  // +X: a quarter turn from the start heading
    // Half a second at 90 degrees per second allows at most 45 degrees. The lower bound of 20
    // leaves room for a turn that starts late.
    Frames(30);
    const float yaw = agent->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 20);
    EXPECT_LT(yaw, 50) << "half a second at 90 degrees per second";
    // Two more seconds are ample for the remaining quarter turn.
    RunFor(2);
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 90, 2);

    NavMeshAgent* still = Spawn({0, 0, 5});
    // The agent still walks, but its heading is left to the game.
    still->updateRotation = false;
    ASSERT_TRUE(still->SetDestination({10, 0, 5}));
    RunFor(1);
    EXPECT_NEAR(still->transform()->eulerAngles().y, 0, 0.01f);
}

TEST_F(NavAgentTest, WarpAndMovingTheTransformPlaceTheAgentOnTheMesh) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({0, 0, 0});
    // The target lies one unit above the ground and is brought down to the mesh.
    EXPECT_TRUE(agent->Warp({5, 1, 5}));
    EXPECT_NEAR(glm::distance(Pos(agent), Vector3(5, 0, 5)), 0, 0.2f);
    EXPECT_FALSE(agent->Warp({100, 0, 100})) << "far from the mesh";
    // Written to the transform directly, without Warp. The agent must take this as its new place
    // and not walk from where it stood before.
    agent->transform()->SetPosition({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    RunFor(4);
    EXPECT_LT(FlatDistance(Pos(agent), {-5, 0, 5}), 0.1f) << "walked from where the game put it";
    // Being moved must not leave a second entry behind in the crowd.
    EXPECT_EQ(nav->crowdAgentCount(), 1);

    NavMeshAgent* lost = Spawn({100, 0, 100});
    EXPECT_FALSE(lost->isOnNavMesh());
    lost->transform()->SetPosition({0, 0, 8});
    // The agent is not told about the move, so it needs a frame to notice it.
    Frames(1);
    EXPECT_TRUE(lost->isOnNavMesh()) << "joins once the game moves it onto the mesh";
    EXPECT_EQ(nav->crowdAgentCount(), 2);
}

TEST_F(NavAgentTest, SpeedAndAccelerationChangesApplyWhileWalking) {
    ASSERT_TRUE(BakeZone());
    // The way is 36 long, so the agent is never near enough to the goal to brake while its speed
    // is measured.
    NavMeshAgent* agent = Spawn({-18, 0, 0}, 2);
    agent->acceleration = 4;
    ASSERT_TRUE(agent->SetDestination({18, 0, 0}));
    Frames(15);
    EXPECT_NEAR(glm::length(agent->velocity()), 1, 0.15f) << "a quarter second at 4 m/s^2";
    // The speed levels off at 2, the value passed to Spawn, although the acceleration would carry
    // it further.
    RunFor(1);
    EXPECT_NEAR(glm::length(agent->velocity()), 2, 0.05f);
    agent->speed = 5;
    // Going from 2 to 5 at 4 per second squared takes 0.75 seconds, so one second is enough.
    RunFor(1);
    EXPECT_NEAR(glm::length(agent->velocity()), 5, 0.05f);
    EXPECT_GT(agent->velocity().x, 4.9f) << "heading for the goal";
}

TEST_F(NavAgentTest, ResetPathStopsTheAgent) {
    ASSERT_TRUE(BakeZone());
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    RunFor(1);
    agent->ResetPath();
    // Checked before any frame runs: the path is gone at once, while the agent still needs time to
    // slow down.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    // Lets the remaining speed run out, so that the next second shows only unwanted drift.
    RunFor(1);
    const Vector3 after = Pos(agent);
    RunFor(1);
    EXPECT_LT(glm::distance(Pos(agent), after), 0.05f);
}

}  // namespace
