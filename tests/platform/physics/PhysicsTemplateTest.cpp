/*
 * Loads a template whose single object carries a rigid body and five kinds of collider, and checks
 * that the values from the file reach the component fields. It then makes a second instance to see
 * that its colliders register with the physics world without further calls. The fixture switches
 * the static asset root to the test assets for the duration of a test.
 */
#include "PhysicsTest.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"

using namespace physics_test;

namespace {
class PhysicsTemplateTest : public PhysicsTest {
protected:
    PhysicsTemplateTest() { AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS); }
    // Puts the root back even after a fatal assertion, so tests that follow find the source
    // assets.
    ~PhysicsTemplateTest() override { AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS); }
};
}  // namespace

TEST_F(PhysicsTemplateTest, EveryComponentTakesItsFieldsFromATemplate) {
    GameObject* go = Instantiate(*AssetDatabase::LoadTemplate("physics/templates/Grenade.json"));
    auto* sphere = go->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius, 0.15f);
    EXPECT_EQ(sphere->center, Vector3(0, 0.1f, 0));
    auto* rb = go->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(rb->mass, 0.4f);
    EXPECT_FLOAT_EQ(rb->drag, 0.5f);
    EXPECT_TRUE(rb->freezeRotation);
    EXPECT_TRUE(rb->isSimulated()) << "the sphere, first solid collider, carries the body";
    auto* box = go->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, Vector3(2, 3, 4));
    auto* capsule = go->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction, 2);
    EXPECT_FLOAT_EQ(capsule->height, 1.5f);
    EXPECT_EQ(go->GetComponent<GroundCollider>()->size, Vector3(50, 2, 60));
    auto* cc = go->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(cc->stepOffset, 0.25f);
    EXPECT_FLOAT_EQ(cc->slopeLimit, 50);
    EXPECT_FLOAT_EQ(cc->skinWidth, 0.03f);
    EXPECT_EQ(cc->center, Vector3(0, 0.9f, 0));
    // A copy starts outside the world and joins it on its own.
    GameObject* copy = Instantiate(*AssetDatabase::LoadTemplate("physics/templates/Grenade.json"));
    EXPECT_TRUE(copy->GetComponent<SphereCollider>()->isInWorld());
    // Sphere, box, capsule, ground and character controller make five colliders per instance, and
    // both instances are alive: 2 * 5 = 10.
    EXPECT_EQ(physics->colliderCount(), 10u);
}
