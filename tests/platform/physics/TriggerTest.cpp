#include "PhysicsTest.h"

using namespace physics_test;
using Lines = std::vector<std::string>;

namespace {

class TriggerTest : public PhysicsTest {
protected:
    // A 2 m box at the origin and a trigger sphere of radius 0.25 at x = -2, moved by its transform.
    void SetUpPass() {
        box = Box("Box", {0, 0, 0}, {2, 2, 2});
        box->gameObject()->AddComponent<ContactLog>();
        bullet = Sphere("Bullet", {-2, 0, 0}, 0.25f, true);
        bullet->gameObject()->AddComponent<ContactLog>();
    }
    void MoveBulletTo(float x) {
        bullet->transform()->SetPosition({x, 0, 0});
        Steps(1);
    }
    BoxCollider* box = nullptr;
    SphereCollider* bullet = nullptr;
};

// Removes the collider it sits beside on its first trigger contact.
class DestroyOnEnter : public Component {
    ZINTRA_COMPONENT(DestroyOnEnter)
public:
    void OnTriggerEnter(Collider& other) override {
        Destroy(other.gameObject());
        Destroy(gameObject());
        ++hits;
    }
    // Counted outside the component: the component itself is gone once the frame ends.
    static inline int hits = 0;
};

// Switches the other collider off on contact (reentrant removal during delivery).
class DisableOther : public Component {
    ZINTRA_COMPONENT(DisableOther)
public:
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

}  // namespace

TEST_F(TriggerTest, SphereMovedThroughABoxEntersStaysAndExits) {
    SetUpPass();
    Steps(1);
    EXPECT_TRUE(Log().empty()) << "apart at the start";
    MoveBulletTo(-1.1f);  // touching the face at x = -1
    EXPECT_EQ(Log(), (Lines{"Box:Enter:Bullet", "Bullet:Enter:Box"}));
    Log().clear();
    MoveBulletTo(0);
    EXPECT_EQ(Log(), (Lines{"Box:Stay:Bullet", "Bullet:Stay:Box"}));
    Log().clear();
    MoveBulletTo(2);
    EXPECT_EQ(Log(), (Lines{"Box:Exit:Bullet", "Bullet:Exit:Box"}));
    Log().clear();
    MoveBulletTo(3);
    EXPECT_TRUE(Log().empty());
}

TEST_F(TriggerTest, CollidersThatNeverMoveDoNotReport) {
    Box("Box", {0, 0, 0}, {2, 2, 2})->gameObject()->AddComponent<ContactLog>();
    Sphere("Pickup", {0, 0, 0}, 0.5f, true)->gameObject()->AddComponent<ContactLog>();
    Steps(3);
    EXPECT_TRUE(Log().empty());
}

struct LeaveCase {
    const char* name;
    void (*leave)(Collider& bullet);
    Lines expected;  // after the leaving, before the next step
};

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, LeavingInsideSendsExit) {
    SetUpPass();
    MoveBulletTo(0);
    Log().clear();
    GetParam().leave(*bullet);
    EXPECT_EQ(Log(), GetParam().expected);
    Log().clear();
    Steps(2);
    EXPECT_TRUE(Log().empty()) << "no Stay or second Exit afterwards";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(
        // The bullet's object stays active, so its own log hears the exit too.
        LeaveCase{"ColliderDisabled",
                  [](Collider& c) { c.SetEnabled(false); },
                  {"Box:Exit:Bullet", "Bullet:Exit:Box"}},
        LeaveCase{
            "ObjectDeactivated", [](Collider& c) { c.gameObject()->SetActive(false); }, {"Box:Exit:Bullet"}},
        LeaveCase{
            "ObjectDestroyed", [](Collider& c) { DestroyImmediate(c.gameObject()); }, {"Box:Exit:Bullet"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TriggerTest, ReenablingInsideEntersAgain) {
    SetUpPass();
    MoveBulletTo(0);
    bullet->SetEnabled(false);
    Log().clear();
    bullet->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Log(), (Lines{"Box:Enter:Bullet", "Bullet:Enter:Box"}));
}

TEST_F(TriggerTest, IgnoredLayersReportNothing) {
    Physics::IgnoreLayerCollision(8, 13);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 8));
    Box("Wall", {0, 0, 0}, {2, 2, 2}, 13)->gameObject()->AddComponent<ContactLog>();
    SphereCollider* s = Sphere("Bullet", {-2, 0, 0}, 0.25f, true, 8);
    s->gameObject()->AddComponent<ContactLog>();
    s->transform()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_TRUE(Log().empty());
    // Collisions come back when the pair is allowed again, for colliders already overlapping.
    Physics::IgnoreLayerCollision(8, 13, false);
    Steps(1);
    EXPECT_EQ(Log(), (Lines{"Wall:Enter:Bullet", "Bullet:Enter:Wall"}));
}

TEST_F(TriggerTest, LayerChangedWhileInsideEndsTheContact) {
    Physics::IgnoreLayerCollision(0, 13);
    SetUpPass();
    MoveBulletTo(0);
    Log().clear();
    bullet->gameObject()->SetLayer(13);
    Steps(1);
    EXPECT_EQ(Log(), (Lines{"Box:Exit:Bullet", "Bullet:Exit:Box"}));
}

TEST_F(TriggerTest, CallbacksMayDestroyBothSides) {
    SetUpPass();
    box->gameObject()->AddComponent<DestroyOnEnter>();
    DestroyOnEnter::hits = 0;
    // A second bullet enters in the same step; it must still be delivered safely.
    SphereCollider* second = Sphere("Second", {-2, 0.5f, 0}, 0.25f, true);
    bullet->transform()->SetPosition({0, 0, 0});
    second->transform()->SetPosition({0, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(DestroyOnEnter::hits, 2) << "both enters reach the box within the step that destroys it";
    Frames(1);
    EXPECT_EQ(world->FindByPath("Box"), nullptr);
    EXPECT_EQ(world->FindByPath("Bullet"), nullptr);
    EXPECT_EQ(physics->colliderCount(), 0u);
    Steps(2);
}

TEST_F(TriggerTest, DisablingTheOtherSideDuringDeliverySkipsItsLaterCallbacks) {
    SetUpPass();
    box->gameObject()->AddComponent<DisableOther>();
    MoveBulletTo(0);
    // Box hears Enter and switches the bullet off: the bullet then hears Exit, never its own Enter.
    EXPECT_EQ(Log(), (Lines{"Box:Enter:Bullet", "Box:Exit:Bullet", "Bullet:Exit:Box"}));
}

TEST_F(TriggerTest, CharacterControllerCountsAsTheMovingSide) {
    Sphere("Pickup", {0, 1, 0}, 0.5f, true)->gameObject()->AddComponent<ContactLog>();
    GameObject* player = Make("Player", {-3, 0, 0});
    auto* cc = player->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    Steps(1);
    for (int i = 0; i < 20 && Log().empty(); ++i) {
        cc->Move({0.2f, 0, 0});
        Steps(1);
    }
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), "Pickup:Enter:Player");
    EXPECT_EQ(player->GetComponent<Collider>(), cc);
}
