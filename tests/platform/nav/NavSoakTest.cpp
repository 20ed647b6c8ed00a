/*
 * Runs one long crowd simulation to catch faults that build up over time, such as agents drifting
 * off the mesh, cutting through pillars or dropping out of the crowd. The loop counts these events
 * and the test checks the totals once at the end, so a lasting fault gives one message instead of
 * thousands.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavTestZone.h"

using namespace platform;

namespace {

class NavSoakTest : public zintra_test::NavTest {};

// Sixty agents chase a point circling between four pillars for a simulated minute.
TEST_F(NavSoakTest, SixtyAgentsChaseAMovingPointForAMinute) {
    const Vector3 pillars[] = {{6, 1, 6}, {-6, 1, 6}, {6, 1, -6}, {-6, 1, -6}};
    NavSourceList obstacles;
    for (const Vector3& p : pillars) obstacles.push_back(NavSource::AxisBox(p, {1.5f, 1, 1.5f}));
    ASSERT_TRUE(BakeZone(obstacles));
    auto insidePillar = [&](const Vector3& p) {
        for (const Vector3& c : pillars)
            if (std::abs(p.x - c.x) < 1.5f && std::abs(p.z - c.z) < 1.5f) return true;
        return false;
    };
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 60; ++i) {
        NavMeshAgent* a =
            Spawn({-18.0f + static_cast<float>(i % 10) * 4, 0, -18.0f + static_cast<float>(i / 10) * 7});
        a->stoppingDistance = 1.5f;
        a->speed = 3 + static_cast<float>(i % 3);
        agents.push_back(a);
    }
    int offMesh = 0, inPillars = 0, countChanges = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        // The point moves at 10 * 0.2 = 2 m/s, below the slowest agent's 3, so the pack can catch
        // up. At 45 degrees it is at (7.07, 7.07), inside a pillar, so agents also get goals they
        // cannot stand on.
        const Vector3 goal(std::cos(t * 0.2f) * 10, 0, std::sin(t * 0.2f) * 10);
        for (NavMeshAgent* a : agents) a->SetDestination(goal);
        Frames(1);
        if (nav->crowdAgentCount() != 60) ++countChanges;
        if (frame % 30 != 0) continue;
        for (NavMeshAgent* a : agents) {
            Vector3 onMesh;
            if (!a->isOnNavMesh() || !nav->SamplePosition(Pos(a), 0.1f, onMesh)) ++offMesh;
            if (insidePillar(Pos(a))) ++inPillars;
        }
    }
    EXPECT_EQ(offMesh, 0);
    EXPECT_EQ(inPillars, 0);
    EXPECT_EQ(countChanges, 0);
    // The pack keeps up with the point it chases.
    const float t = 3599.0f / 60.0f;
    const Vector3 goal(std::cos(t * 0.2f) * 10, 0, std::sin(t * 0.2f) * 10);
    int near = 0;
    for (NavMeshAgent* a : agents) near += FlatDistance(Pos(a), goal) < 8 ? 1 : 0;
    EXPECT_GE(near, 45);
}

}  // namespace
