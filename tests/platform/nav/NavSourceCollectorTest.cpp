/*
 * Builds small object trees under a zone and checks which colliders the collector turns into bake
 * sources, with what shape and at what place. Table rows add components to a child object, the
 * collector walks the zone, and the resulting list is compared by count and shape. Further tests
 * check positions and sizes, and then bake a whole tree through the navigation system, which ties
 * collecting, path finding and caching together.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NavTestZone.h"
#include "platform/nav/NavSourceCollector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

class NavSourceCollectorTest : public zintra_test::NavTest {
protected:
    GameObject* Child(const char* name, const Vector3& at = {0, 0, 0}) {
        GameObject* go = world->CreateGameObject(name, zone->transform());
        // Set after parenting and as a world position, so `at` holds wherever the zone stands.
        go->transform()->SetPosition(at);
        return go;
    }
    // Initialised after the base class constructors have run, so `world` is ready by then.
    GameObject* zone = world->CreateGameObject("Zone");
};

// Which colliders a zone's bake takes, one setup per row.
struct CollectCase {
    const char* name;
    std::function<void(GameObject&)> make;
    int sources;
    // Compared just when a source comes out; in rows that expect 0 it is a filler.
    NavSource::Shape shape;
};

// Colliders that move with a body, controller or agent, or that do not block, give no source.
// Round shapes are approximated: a sphere or upright capsule by a cylinder, a lying capsule by a
// box.
const CollectCase kCases[] = {
    {"Box", [](GameObject& g) { g.AddComponent<BoxCollider>(); }, 1, NavSource::Shape::Box},
    {"Trigger", [](GameObject& g) { g.AddComponent<BoxCollider>()->isTrigger = true; }, 0,
     NavSource::Shape::Box},
    {"DisabledCollider", [](GameObject& g) { g.AddComponent<BoxCollider>()->SetEnabled(false); }, 0,
     NavSource::Shape::Box},
    {"InactiveObject",
     [](GameObject& g) {
         // The collider itself stays enabled, so the row shows that the inactive object is enough
         // to leave it out.
         g.AddComponent<BoxCollider>();
         g.SetActive(false);
     },
     0, NavSource::Shape::Box},
    {"WithRigidbody",
     [](GameObject& g) {
         g.AddComponent<Rigidbody>();
         g.AddComponent<BoxCollider>();
     },
     0, NavSource::Shape::Box},
    {"UnderRigidbody",
     [](GameObject& g) {
         // The body is on the parent and the collider on a child, so looking at the collider's own
         // object alone would wrongly take it.
         g.AddComponent<Rigidbody>();
         g.world()->CreateGameObject("Part", g.transform())->AddComponent<BoxCollider>();
     },
     0, NavSource::Shape::Box},
    {"CharacterController", [](GameObject& g) { g.AddComponent<CharacterController>(); }, 0,
     NavSource::Shape::Box},
    {"WithAgent",
     [](GameObject& g) {
         // Baking this collider would cut a hole in the mesh where the agent itself stands.
         g.AddComponent<NavMeshAgent>();
         g.AddComponent<BoxCollider>();
     },
     0, NavSource::Shape::Box},
    {"Sphere", [](GameObject& g) { g.AddComponent<SphereCollider>(); }, 1, NavSource::Shape::Cylinder},
    {"UprightCapsule", [](GameObject& g) { g.AddComponent<CapsuleCollider>(); }, 1,
     NavSource::Shape::Cylinder},
    {"LyingCapsule", [](GameObject& g) { g.AddComponent<CapsuleCollider>()->direction = 0; }, 1,
     NavSource::Shape::Box},
    {"Ground", [](GameObject& g) { g.AddComponent<GroundCollider>(); }, 1, NavSource::Shape::Box},
};

class NavCollectCaseTest : public NavSourceCollectorTest,
                           public ::testing::WithParamInterface<CollectCase> {};

TEST_P(NavCollectCaseTest, TakesOnlyStaticSolidColliders) {
    GetParam().make(*Child("Piece", {3, 0, 0}));
    const NavSourceList sources = NavSourceCollector::Collect(*zone);
    // Fatal on a mismatch, so the shape check below does not run on a list of the wrong length.
    ASSERT_EQ(static_cast<int>(sources.size()), GetParam().sources);
    if (!sources.empty()) {
        EXPECT_EQ(sources[0].shape, GetParam().shape);
    }
}

INSTANTIATE_TEST_SUITE_P(Colliders, NavCollectCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NavSourceCollectorTest, ShapesLandWhereTheColliderIs) {
    GameObject* box = Child("Crate", {4, 0, 2});
    box->transform()->SetLocalScale({2, 1, 1});
    auto* bc = box->AddComponent<BoxCollider>();
    bc->size = {1, 2, 3};
    bc->center = {0, 1, 0};
    GameObject* floor = Child("Floor", {0, 0.5f, 0});
    floor->AddComponent<GroundCollider>()->size = {10, 1, 10};
    const NavSourceList s = NavSourceCollector::Collect(*zone);
    ASSERT_EQ(s.size(), 2u);
    // Multiplying the half extents by the matrix gives the corner at +x, +y, +z. The check does
    // not depend on which of the two carries the object's scale. For y, the collider centre at 1
    // plus half of 2 gives 2.
    const Vector3 crateTop(s[0].world * Vector4(s[0].halfExtents, 1));
    EXPECT_NEAR(crateTop.x, 4 + 1, 1e-4f) << "half of 1, doubled by the scale";
    EXPECT_NEAR(crateTop.y, 2, 1e-4f);
    EXPECT_NEAR(crateTop.z, 2 + 1.5f, 1e-4f);
    // The slab is 1 thick and its object is at 0.5, so it reaches down to -0.5 and not up to 1.
    // The index relies on sources coming out in the order the children were made.
    const Vector3 floorTop(s[1].world * Vector4(s[1].halfExtents, 1));
    EXPECT_NEAR(floorTop.y, 0.5f, 1e-4f) << "a ground slab's top is at its object";
}

TEST_F(NavSourceCollectorTest, BakingAZoneTreeRoutesAroundItsCollidersAndIsCached) {
    Child("Floor")->AddComponent<GroundCollider>()->size = {40, 1, 40};
    GameObject* wall = Child("Wall", {0, 1, 0});
    // Half the length is 10 on a floor that reaches 20, so there is room to pass at both ends. The
    // path then needs a start, a goal and at least one turn.
    wall->AddComponent<BoxCollider>()->size = {1, 2, 20};
    ASSERT_TRUE(nav->Bake(*zone, "Zone1"));
    std::vector<Vector3> corners;
    ASSERT_TRUE(nav->CalculatePath({-5, 0, 0}, {5, 0, 0}, corners));
    EXPECT_GE(corners.size(), 3u);
    EXPECT_TRUE(nav->Bake(*zone, "Zone1"));
    EXPECT_EQ(cache.bakeCount(), 1);
}

}  // namespace
