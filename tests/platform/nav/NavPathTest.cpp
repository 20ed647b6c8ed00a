/*
 * Bakes a flat 40 m floor with one obstacle at its centre and checks that a computed path and a
 * walking agent both go round it, then probes point, ray and path queries one by one. An obstacle
 * row pairs the source given to the bake with a separate depth function, so results are judged by
 * plain geometry and not by the mesh under test. Path and agent tests share the same rows; a mesh
 * must be baked before a query can succeed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavTestZone.h"

using namespace platform;

namespace {

// An obstacle between (-10, 0, 0) and (10, 0, 0), with a test for "this point is inside it".
struct ObstacleCase {
    // Becomes the suffix of the test's name, so it must be unique among the rows and hold just
    // letters and digits.
    const char* name;
    NavSource source;
    // Works in the ground plane and ignores y. Off a box corner it gives the larger axis gap, not
    // the true distance: a point 0.5 m away diagonally reads -0.35, still clear of the -0.2 limit.
    float (*depth)(const Vector3& p);  // > 0 inside the footprint
};

// glm matrices are column-major, so m[3] is the translation. It lifts the centre to y = 1, which
// puts a box of half height 1 on the floor.
Matrix4 Turned(float degrees) {
    Matrix4 m = glm::mat4_cast(math::Euler(Vector3(0, degrees, 0)));
    m[3] = Vector4(0, 1, 0, 1);
    return m;
}

// The numbers in a depth function repeat the sizes of its source; change both together or the
// check measures another shape.
const ObstacleCase kObstacles[] = {
    {"Box", NavSource::AxisBox({0, 1, 0}, {2, 1, 5}),
     [](const Vector3& p) { return std::min(2 - std::abs(p.x), 5 - std::abs(p.z)); }},
    {"TurnedBox", NavSource::Box(Turned(45), {1, 1, 5}),
     [](const Vector3& p) {
         // The inverse turn brings the point into the box's own frame, where its sides line up
         // with the axes again.
         const Vector3 local = glm::inverse(math::Euler(Vector3(0, 45, 0))) * p;
         return std::min(1 - std::abs(local.x), 5 - std::abs(local.z));
     }},
    {"Cylinder", NavSource::Cylinder({0, 1, 0}, 3, 2),
     [](const Vector3& p) { return 3 - glm::length(Vector2(p.x, p.z)); }},
};

class NavPathTest : public zintra_test::NavTest, public ::testing::WithParamInterface<ObstacleCase> {};

// Largest depth into the obstacle along the polyline (sampled every 5 cm).
float DeepestPoint(const std::vector<Vector3>& corners, const ObstacleCase& c) {
    // With fewer than two corners this value is returned as is and would pass a "less than" check,
    // so callers must first make sure there is a path.
    float deepest = -1e9f;
    // The step in t is 5 cm over the segment length, 0.005 for 10 m. Holding the length at 0.05 or
    // more avoids a division by zero when two corners coincide.
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f / std::max(0.05f, glm::distance(corners[i - 1], corners[i])))
            deepest = std::max(deepest, c.depth(glm::mix(corners[i - 1], corners[i], t)));
    return deepest;
}

TEST_P(NavPathTest, PathCornersGoAroundTheObstacle) {
    ASSERT_TRUE(BakeZone({GetParam().source}));
    std::vector<Vector3> corners;
    ASSERT_TRUE(nav->CalculatePath({-10, 0, 0}, {10, 0, 0}, corners));
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the obstacle";
    EXPECT_NEAR(corners.front().x, -10, 0.01f);
    EXPECT_NEAR(corners.back().x, 10, 0.01f);
    // Corners keep the agent radius from the obstacle (less a voxel of rounding).
    EXPECT_LT(DeepestPoint(corners, GetParam()), -nav->settings().agentRadius + 0.3f);
}

TEST_P(NavPathTest, AgentWalksAroundTheObstacleToTheGoal) {
    ASSERT_TRUE(BakeZone({GetParam().source}));
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    float deepest = -1e9f;
    // The cap of 900 frames ends the loop when an agent gets stuck, so the test fails on the
    // distance below instead of hanging.
    for (int frame = 0; frame < 60 * 15 && FlatDistance(Pos(agent), {10, 0, 0}) > 0.1f; ++frame) {
        Frames(1);
        deepest = std::max(deepest, GetParam().depth(Pos(agent)));
    }
    EXPECT_LT(FlatDistance(Pos(agent), {10, 0, 0}), 0.1f);
    EXPECT_LT(deepest, -agent->radius + 0.3f) << "the agent's body entered the obstacle";
}

INSTANTIATE_TEST_SUITE_P(Shapes, NavPathTest, ::testing::ValuesIn(kObstacles),
                         [](const auto& row) { return std::string(row.param.name); });

class NavQueryTest : public zintra_test::NavTest {};

TEST_F(NavQueryTest, QueriesFailCleanlyWithoutAMesh) {
    Vector3 out;
    std::vector<Vector3> corners;
    NavMeshHit hit;
    EXPECT_FALSE(nav->SamplePosition({0, 0, 0}, 5, out));
    EXPECT_FALSE(nav->CalculatePath({0, 0, 0}, {1, 0, 0}, corners));
    EXPECT_FALSE(nav->Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_FALSE(nav->Bake(NavSourceList{}, "empty"));
}

TEST_F(NavQueryTest, SamplePositionFindsTheFloorWithinReach) {
    ASSERT_TRUE(BakeZone({NavSource::AxisBox({0, 1, 0}, {2, 1, 2})}));
    struct Row {
        Vector3 point;
        float reach;
        bool found;
    };
    const Row rows[] = {
        {{5, 1, 5}, 2, true}, {{5, 3, 5}, 2, false}, {{30, 0, 0}, 3, false}, {{19, 0, 0}, 1, true}};
    for (const Row& r : rows) {
        // A far-off start value makes the height check fail if a successful query leaves `out`
        // unwritten.
        Vector3 out(-99);
        EXPECT_EQ(nav->SamplePosition(r.point, r.reach, out), r.found) << r.point.x << "," << r.point.y;
        if (r.found) {
            EXPECT_NEAR(out.y, 0, 0.25f);
        }
    }
}

TEST_F(NavQueryTest, RaycastStopsAtTheObstacleEdge) {
    ASSERT_TRUE(BakeZone({NavSource::AxisBox({0, 1, 0}, {2, 1, 2})}));
    NavMeshHit hit;
    EXPECT_TRUE(nav->Raycast({-8, 0, 0}, {8, 0, 0}, hit));
    // The mesh stops an agent radius short of the box: face at -2, less 0.5, gives -2.5.
    EXPECT_NEAR(hit.position.x, -2.5f, 0.3f);
    EXPECT_NEAR(hit.normal.x, -1, 0.1f);
    EXPECT_FALSE(nav->Raycast({-8, 0, 5}, {8, 0, 5}, hit)) << "an open line is clear";
    // Without a hit, the position is the end of the ray.
    EXPECT_NEAR(hit.position.x, 8, 0.01f);
}

TEST_F(NavQueryTest, UnreachableGoalGivesAPartialPath) {
    // A wall across the whole floor.
    ASSERT_TRUE(BakeZone({NavSource::AxisBox({0, 1.5f, 0}, {0.5f, 1.5f, 21})}));
    std::vector<Vector3> corners;
    // False means the goal was not reached, yet `corners` is still filled. The wall's half length
    // of 21 exceeds the floor's 20, which leaves no gap at its ends.
    EXPECT_FALSE(nav->CalculatePath({-10, 0, 0}, {10, 0, 0}, corners));
    ASSERT_FALSE(corners.empty());
    EXPECT_LT(corners.back().x, 0) << "the path ends on the near side of the wall";
}

}  // namespace
