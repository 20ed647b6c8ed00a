// Physics::IgnoreLayerTriggers: two layers whose triggers leave each other alone still collide as
// solids, and other layers' triggers still see them.
#include "PhysicsTest.h"

using namespace physics_test;

namespace {

using Lines = std::vector<std::string>;

class LayerTriggerTest : public PhysicsTest {
protected:
    // A trigger that moves onto a resting box, both on `layer`s given.
    void Reach(int triggerLayer, int boxLayer) {
        Box("Body", {0, 0, 0}, {1, 1, 1}, boxLayer)->gameObject()->AddComponent<ContactLog>();
        SphereCollider* reach = Sphere("Reach", {-3, 0, 0}, 0.5f, true, triggerLayer);
        reach->gameObject()->AddComponent<ContactLog>();
        // One step while apart: the sphere spans x from -3.5 to -2.5 and the box from -0.5 to 0.5,
        // so the contact begins with the move.
        Steps(1);
        reach->transform()->SetPosition({0, 0, 0});
        // The first step brings Enter and the second Stay, which is why the expected log holds
        // both.
        Steps(2);
    }
};

struct LayerCase {
    const char* name;
    int triggerLayer, boxLayer;
    // Whether contact lines are expected; only the pair 9 with 9 is ignored.
    bool pairs;
};

class LayerTriggerCaseTest : public LayerTriggerTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTriggerCaseTest, TriggersOfIgnoredLayersNeverPair) {
    const LayerCase& c = GetParam();
    Physics::IgnoreLayerTriggers(9, 9);
    Reach(c.triggerLayer, c.boxLayer);
    const Lines both = {"Body:Enter:Reach", "Reach:Enter:Body", "Body:Stay:Reach", "Reach:Stay:Body"};
    EXPECT_EQ(Log(), c.pairs ? both : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerTriggerCaseTest,
                         ::testing::Values(LayerCase{"SameIgnoredLayer", 9, 9, false},
                                           LayerCase{"OtherLayerStillSees", 8, 9, true},
                                           LayerCase{"IgnoredLayerSeesOthers", 9, 13, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayerTriggerTest, ABodyStillLandsOnColliderOfTheSameLayer) {
    Physics::IgnoreLayerTriggers(9, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerTriggers(9, 9));
    // The trigger setting is separate from the collision setting, which must stay untouched for
    // the body to land.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 9));
    Box("Standing", {0, 0, 0}, {4, 1, 4}, 9)->gameObject()->AddComponent<ContactLog>();
    SphereCollider* fallen = Sphere("Fallen", {0, 2, 0}, 0.5f, false, 9);
    fallen->gameObject()->AddComponent<Rigidbody>();
    fallen->gameObject()->AddComponent<ContactLog>();
    Steps(60);
    // The exact match also rules out trigger lines and repeated Collide lines while the sphere
    // rests.
    EXPECT_EQ(Log(), (Lines{"Standing:Collide:Fallen", "Fallen:Collide:Standing"}));
    // The box's top is at y = 0.5 and the sphere's radius is 0.5, so its centre settles at 1.0.
    EXPECT_NEAR(fallen->transform()->position().y, 1.0f, 0.05f) << "rests on the top face";
}

TEST_F(LayerTriggerTest, AllowedAgainOverlappingTriggersEnter) {
    Physics::IgnoreLayerTriggers(9, 9);
    Reach(9, 9);
    EXPECT_TRUE(Log().empty());
    Physics::IgnoreLayerTriggers(9, 9, false);
    // Nothing has moved since Reach left the two overlapping, so Enter must come from lifting the
    // rule alone. A single step leaves no room for Stay.
    Steps(1);
    EXPECT_EQ(Log(), (Lines{"Body:Enter:Reach", "Reach:Enter:Body"}));
    // Set again so that the reset has something to clear: ResetLayerCollisions must cover the
    // trigger rule too.
    Physics::IgnoreLayerTriggers(9, 9);
    Physics::ResetLayerCollisions();
    EXPECT_FALSE(Physics::GetIgnoreLayerTriggers(9, 9));
}

}  // namespace
