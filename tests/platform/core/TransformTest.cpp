/*
 * Checks transform hierarchies, rotation helpers and object references against results worked out
 * by hand. The tests build small parent and child objects in the fixture's world, change one side
 * and read the derived world values from the other. Vectors are compared with a small tolerance,
 * because rotations and matrices leave rounding errors. The expected numbers rest on +Z being
 * forward and +Y being up at zero rotation.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {
class TransformTest : public zintra_test::WorldTest {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(TransformTest, ChildFollowsParentAndCachesAreRefreshed) {
    Transform* parent = world->CreateGameObject("p")->transform();
    Transform* child = world->CreateGameObject("c", parent)->transform();
    child->SetLocalPosition({0, 0, 2});
    // Reading the position before the parent moves gives the child a chance to cache it, so the
    // later checks would catch a stale value.
    ExpectNear(child->position(), {0, 0, 2});
    parent->SetPosition({1, 0, 0});
    parent->SetEulerAngles({0, 90, 0});  // forward swings to +X
    // The local offset (0, 0, 2) turns into (2, 0, 0), and the parent's x of 1 makes 3.
    ExpectNear(child->position(), {3, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    // Scale 2 doubles the offset to 4, so x is 1 + 4.
    ExpectNear(child->position(), {5, 0, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 2});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform* parent = world->CreateGameObject("p")->transform();
    parent->SetPosition({10, 0, 0});
    Transform* a = world->CreateGameObject("a")->transform();
    a->SetPosition({1, 2, 3});
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 2, 3});
    // Keeping the world pose means the local x becomes 1 - 10 = -9.
    ExpectNear(a->localPosition(), {-9, 2, 3});
    Transform* b = world->CreateGameObject("b")->transform();
    b->SetPosition({1, 2, 3});
    b->SetParent(parent, false);
    // Here the local values are kept, so the world x becomes 10 + 1 = 11.
    ExpectNear(b->position(), {11, 2, 3});
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->Find("b"), b);
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    // A parent cannot move under its own child.
    parent->SetParent(a);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 135, 0}, {10, 20, 30}, {350, 45, 5}};
    for (const auto& e : cases) {
        // Different angles can describe one rotation, such as 350 and -10, so the rows compare
        // where forward and up end up. Those two axes together fix the rotation.
        const Vector3 back = math::EulerAngles(math::Euler(e));
        ExpectNear(math::Euler(back) * Vector3(0, 0, 1), math::Euler(e) * Vector3(0, 0, 1));
        ExpectNear(math::Euler(back) * Vector3(0, 1, 0), math::Euler(e) * Vector3(0, 1, 0));
    }
    // This one checks the angle itself: (180, 45, 180) is the same rotation as a yaw of 135 but
    // would be an awkward answer.
    EXPECT_NEAR(math::EulerAngles(math::Euler({0, 135, 0})).y, 135.0f, 1e-3f);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform* t = world->CreateGameObject("t")->transform();
    t->SetPosition({1, 0, 1});
    t->LookAt(Vector3(1, 0, 5));
    ExpectNear(t->forward(), {0, 0, 1});
    t->LookAt(Vector3(-4, 0, 1));
    ExpectNear(t->forward(), {-1, 0, 0});
    ExpectNear(t->up(), {0, 1, 0});
}

TEST_F(TransformTest, RefTurnsNullAndCompares) {
    GameObject* go = world->CreateGameObject("x");
    Ref<GameObject> a(go), b(go), none;
    Ref<Transform> t(go->transform());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(none == nullptr);
    Ref<Component> asBase = t;
    EXPECT_EQ(asBase.get(), go->transform());
    // No frame follows, so the references must read null as soon as this returns, although go
    // still holds the old address.
    DestroyImmediate(go);
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(t == nullptr);
    EXPECT_TRUE(asBase == nullptr);
}
