/*
 * Checks ray casts, sphere casts and overlap queries against a small row of colliders on the X
 * axis, each on its own layer so that a mask can single it out. The parameterized cases vary mask,
 * trigger mode and reach for one fixed ray, while the other tests add or move shapes first. Where
 * a test changes a transform and queries in the same phase, it calls SyncTransforms() in between.
 */
#include "PhysicsTest.h"

#include <random>

using namespace physics_test;

namespace {

class QueryTest : public PhysicsTest {
protected:
    // Along +X from the origin: a wall on layer 13 at x = 5, a trigger on layer 2 at x = 3 and a
    // target on layer 9 at x = 8.
    QueryTest() {
        // The wall is 1 m thick in X, so a ray from the origin meets its face at 5 - 0.5 = 4.5.
        // The spheres of radius 0.5 are met at 2.5 and 7.5.
        wall = Box("Wall", {5, 0, 0}, {1, 4, 4}, 13);
        trigger = Sphere("Zone", {3, 0, 0}, 0.5f, true, 2);
        target = Sphere("Target", {8, 0, 0}, 0.5f, false, 9);
    }
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->name());
        return out;
    }
    BoxCollider* wall;
    SphereCollider* trigger;
    SphereCollider* target;
};

struct RayCase {
    const char* name;
    int mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* firstHit;  // "" for none
    // Compared only when a hit is expected; the rows that miss leave it at 0.
    float distance;
};

class RayTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTest, FirstHitFollowsMaskTriggersAndReach) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
    // An empty firstHit stands for a miss. The assertion ends the test on a mismatch, so the hit's
    // collider is not dereferenced when nothing was found.
    ASSERT_EQ(found, std::string(c.firstHit) != "");
    // The overload without a hit result must give the same answer for the same arguments.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers), found);
    if (!found) return;
    EXPECT_EQ(hit.collider->name(), c.firstHit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The ray starts at the origin and runs along +X, so the x of the hit point equals the
    // distance.
    EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayTest,
    ::testing::Values(
        RayCase{"AllLayersStopsAtTheWall", kAllLayers, QueryTriggers::Ignore, kInfinity, "Wall", 4.5f},
        RayCase{"TriggersIncludedOnRequest", kAllLayers, QueryTriggers::Collide, kInfinity, "Zone", 2.5f},
        RayCase{"MaskSkipsTheWall", 1 << 9, QueryTriggers::Ignore, kInfinity, "Target", 7.5f},
        RayCase{"ShortRayMisses", kAllLayers, QueryTriggers::Ignore, 4.0f, "", 0},
        RayCase{"EmptyMaskMisses", 0, QueryTriggers::Collide, kInfinity, "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(QueryTest, RaycastAllIsSortedByDistanceThenInstanceId) {
    // Two colliders at the same distance: the older one (lower instance id) comes first.
    SphereCollider* twinA = Sphere("TwinA", {10, 0, 0}, 0.5f);
    SphereCollider* twinB = Sphere("TwinB", {10, 0, 0}, 0.5f);
    ASSERT_LT(twinA->GetInstanceID(), twinB->GetInstanceID());
    const auto hits =
        Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, kInfinity, kAllLayers, QueryTriggers::Collide);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Zone", "Wall", "Target", "TwinA", "TwinB"}));
    // Reach 9 ends before the twins, whose near side is at 9.5, and the mask also leaves out the
    // zone on layer 2 and the twins on layer 0.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 9.0f, LayerMask::GetMask({13, 9}))),
              (std::vector<std::string>{"Wall", "Target"}));
}

TEST_F(QueryTest, RaycastFindsTheNearestOfRaycastAllInACrowd) {
    // Turned, scaled and offset shapes of every kind, a character and a ground; random rays
    // through them: the nearest hit (found while skipping candidates behind it) is RaycastAll's first.
    std::mt19937 rng(11);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    Ground(-1);
    for (int i = 0; i < 60; ++i) {
        GameObject* go = Make("Crowd", {uniform(-10, 10), uniform(0, 3), uniform(-10, 10)});
        // The last component is fixed at 1, so the length is at least 1 and normalizing never
        // divides by zero.
        go->transform()->SetRotation(
            glm::normalize(Quaternion(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1), 1)));
        go->transform()->SetLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)});
        Collider* c = nullptr;
        if (i % 4 == 0) c = go->AddComponent<SphereCollider>();
        if (i % 4 == 1) c = go->AddComponent<BoxCollider>();
        if (i % 4 == 2) c = go->AddComponent<CapsuleCollider>();
        if (i % 4 == 3) c = go->AddComponent<CharacterController>();
        // Here i is 2, 6, 10, 14 and so on, which makes i % 3 run through 2, 0, 1, so the capsules
        // cover all three directions.
        if (i % 4 == 2) static_cast<CapsuleCollider*>(c)->direction = i % 3;
        c->center = {uniform(-0.5f, 0.5f), 0, 0};
    }
    // No step or frame runs in this test, so the sync is what brings the poses and centers set
    // above to the queries.
    Physics::SyncTransforms();
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const float a = uniform(0, 6.2831853f);
        // Rays start on a circle of radius 20, outside the square the crowd is placed in (its
        // corners are about 14.1 from the axis) and above the ground's top at -1. They aim at a
        // point near the middle.
        const Vector3 from(std::cos(a) * 20, uniform(-0.5f, 4), std::sin(a) * 20);
        const Vector3 dir = Vector3(uniform(-3, 3), uniform(-1, 1), uniform(-3, 3)) - from;
        const auto all = Physics::RaycastAll(from, dir, 30);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(from, dir, hit, 30), !all.empty());
        if (all.empty()) continue;
        ++hits;
        // Compares distances rather than colliders, so two shapes hit at the same distance cannot
        // fail the test.
        EXPECT_NEAR(hit.distance, all.front().distance, 1e-5f);
        // The direction passed in is not unit length; this holds only if distance is measured in
        // world units along the normalized direction.
        EXPECT_NEAR(glm::length(hit.point - (from + glm::normalize(dir) * hit.distance)), 0, 1e-3f);
        EXPECT_LT(glm::dot(hit.normal, dir), 0);
        for (std::size_t j = 1; j < all.size(); ++j) EXPECT_LE(all[j - 1].distance, all[j].distance);
    }
    // Keeps the loop from passing on misses alone: more than a third of the 300 rays have to hit
    // something.
    EXPECT_GT(hits, 100);
}

TEST_F(QueryTest, OverlapSphereOrdersByDistanceToBounds) {
    // The big wall's face (x = 4.5) is nearer to x = 4 than the trigger's bounds (x <= 3.5).
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({4, 0, 0}, 5, kAllLayers, QueryTriggers::Collide)),
              (std::vector<std::string>{"Wall", "Zone", "Target"}));
    // The default arguments leave the trigger out.
    EXPECT_EQ(names(Physics::OverlapSphere({4, 0, 0}, 5)), (std::vector<std::string>{"Wall", "Target"}));
    // The complement clears only layer 13, so the wall drops out; the zone is still skipped as a
    // trigger.
    EXPECT_EQ(names(Physics::OverlapSphere({4, 0, 0}, 5, ~LayerMask::GetMask({13}))),
              (std::vector<std::string>{"Target"}));
    // This sphere reaches down to y = 9, while the tallest collider, the wall, ends at y = 2.
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1).empty());
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    Steps(1);
    target->transform()->SetPosition({20, 0, 0});
    // No explicit sync here: the frame between the move and the query has to be enough. The
    // target's near side is then at 20 - 0.5 = 19.5.
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, kInfinity, 1 << 9));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // Moved and queried within one phase: an explicit sync makes the move visible.
    target->transform()->SetPosition({30, 0, 0});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, kInfinity, 1 << 9));
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

TEST_F(QueryTest, ScaleAndCenterShapeTheCollider) {
    target->center = {0, 0, 1};
    target->transform()->SetLocalScale({2, 2, 2});  // radius 1, centre 2 m along +Z
    Physics::SyncTransforms();
    // The scaled sphere spans z from 1 to 3, so a ray along z = 0 passes beside it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, kInfinity, 1 << 9));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 2}, {1, 0, 0}, hit, kInfinity, 1 << 9));
    // Centre x 8 minus the scaled radius 1. The bounds below follow in the same way: min z is 2 -
    // 1 = 1 and max x is 8 + 1 = 9.
    EXPECT_NEAR(hit.distance, 7, 1e-3f);
    const Bounds b = target->WorldBounds();
    EXPECT_NEAR(b.min.z, 1, 1e-4f);
    EXPECT_NEAR(b.max.x, 9, 1e-4f);
}

TEST_F(QueryTest, SphereCastHitsWhatTheRayWouldMiss) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, kInfinity, 1 << 9));
    // The sphere's path runs 0.9 above the target's centre, less than the two radii together (0.5
    // + 0.5 = 1), so they touch. The plain ray at height 1 clears the target's top at 0.5.
    ASSERT_TRUE(Physics::SphereCast({0, 0.9f, 0}, 0.5f, {1, 0, 0}, hit, kInfinity, 1 << 9));
    EXPECT_EQ(hit.collider, target);
}

}  // namespace
