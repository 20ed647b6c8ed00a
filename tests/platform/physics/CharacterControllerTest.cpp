/*
 * Moves a character over a ground plane against walls, steps and ramps and checks where its feet
 * end up and which contact flags it reports. The fixture places the character at the origin; Walk
 * then alternates one Move with one physics step, adding a small fall so that ground contact is
 * renewed. Obstacles are added after the character, and the expected positions follow from their
 * faces.
 */
#include <cmath>

#include "PhysicsTest.h"

using namespace physics_test;

namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    CharacterControllerTest() {
        Ground();
        player = Make("Player", {0, 0, 0});
        cc = player->AddComponent<CharacterController>();
        // Raises the body so that the object's own position is at the feet, which Feet() and the
        // height checks rely on.
        cc->center = {0, 1, 0};
    }
    // Walks like the game does: a speed along `dir` plus a steady fall, one Move per fixed step.
    void Walk(const Vector3& dir, int moves) {
        for (int i = 0; i < moves; ++i) {
            // Without the downward part, a walk on level ground would not press against it and
            // isGrounded() would have nothing to report.
            cc->Move(dir * (4.0f * Time::fixedDeltaTime) + Vector3(0, -0.1f, 0));
            Steps(1);
        }
    }
    Vector3 Feet() const { return player->transform()->position(); }

    GameObject* player;
    CharacterController* cc;
};

TEST_F(CharacterControllerTest, StandsOnTheGround) {
    player->transform()->SetPosition({0, 0.5f, 0});
    // One move lowers the feet from 0.5 to 0.4, still short of the ground. The ten moves below
    // offer 1 m of fall, more than enough to land.
    EXPECT_FALSE(HasFlag(cc->Move({0, -0.1f, 0}), CollisionFlags::Below)) << "still falling";
    EXPECT_FALSE(cc->isGrounded());
    Walk({0, 0, 0}, 10);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, 0, 0.05f);
    EXPECT_GE(Feet().y, 0);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    Box("Wall", {2, 1, 0}, {1, 2, 20});  // face at x = 1.5
    // On the diagonal x and z grow together, so a character that simply stopped at the wall would
    // stay near z = 1. Passing 2.5 shows that the motion along the wall is kept.
    Walk(glm::normalize(Vector3(1, 0, 1)), 60);
    EXPECT_NEAR(Feet().x, 1.0f, 0.05f) << "stopped a radius and a skin short of the face";
    EXPECT_GT(Feet().z, 2.5f) << "kept moving along the wall";
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(cc->isGrounded());
}

struct StepCase {
    const char* name;
    // The controller's default step offset applies; the 0.28 and 0.45 rows lie on either side of
    // it.
    float height;
    bool climbs;
};

class StepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsOnlyStepsUpToTheStepOffset) {
    const StepCase& c = GetParam();
    Box("Step", {3, c.height / 2, 0}, {4, c.height, 4});  // riser at x = 1
    Walk({1, 0, 0}, 40);
    if (c.climbs) {
        EXPECT_GT(Feet().x, 2.0f);
        EXPECT_NEAR(Feet().y, c.height, 0.05f);
    } else {
        // The body halts about 0.5 before a face, as at the wall above, so the feet stay near 0.5
        // with the riser at 1.
        EXPECT_LT(Feet().x, 0.6f);
        EXPECT_NEAR(Feet().y, 0, 0.05f);
    }
    EXPECT_TRUE(cc->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{"Low", 0.15f, true}, StepCase{"AtTheOffset", 0.28f, true},
                                           StepCase{"High", 0.45f, false}, StepCase{"Wall", 1.5f, false}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class SlopeTest : public CharacterControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpOnlySlopesWithinTheLimit) {
    // The box turns about its centre, so the centre is found from the foot of the ramp: 5 m up the
    // slope, then half the thickness down along the surface normal. At 20 degrees that is about
    // (5.87, 1.24).
    const float a = GetParam().degrees * math::kDeg2Rad;
    // A 10 m ramp whose top face rises along +X from the ground at x = 1.
    BoxCollider* ramp =
        Box("Ramp", {1 + 5 * std::cos(a) + 0.5f * std::sin(a), 5 * std::sin(a) - 0.5f * std::cos(a), 0},
            {10, 1, 4});
    ramp->transform()->SetEulerAngles({0, 0, GetParam().degrees});
    Walk({1, 0, 0}, 100);
    if (GetParam().climbs) {
        EXPECT_GT(Feet().y, 1.5f);
        EXPECT_TRUE(cc->isGrounded());
    } else {
        EXPECT_LT(Feet().y, 0.15f);
        EXPECT_LT(Feet().x, 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{"Gentle20", 20, true}, SlopeCase{"Near40", 40, true},
                                           SlopeCase{"Steep55", 55, false}, SlopeCase{"Steep70", 70, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CharacterControllerTest, DisabledControllerNeitherMovesNorBlocks) {
    // Lets the physics world take in the new controller before the first ray. No step follows
    // SetEnabled, so switching must take effect at once.
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, 10.0f));
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Feet(), Vector3(0, 0, 0));
    EXPECT_FALSE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, 10.0f));
    cc->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, 10.0f));
}

TEST_F(CharacterControllerTest, IgnoresWallsOnLayersItDoesNotCollideWith) {
    Physics::IgnoreLayerCollision(0, 13);
    Box("Glass", {2, 1, 0}, {1, 2, 20}, 13);
    Walk({1, 0, 0}, 40);
    // The pane's far face is at x = 2.5, so the character has passed right through it.
    EXPECT_GT(Feet().x, 3.0f);
}

}  // namespace
