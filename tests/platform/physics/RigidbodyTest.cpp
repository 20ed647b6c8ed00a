/*
 * Checks how rigid bodies move under velocity, gravity, drag and forces, and how they meet the
 * ground, by comparing them with values worked out by hand. Each test sets up a body, advances it
 * by an exact number of fixed steps and then reads its transform and velocity. Fifty steps make
 * one second, which keeps the expected numbers simple.
 */
#include "PhysicsTest.h"

using namespace physics_test;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    Rigidbody* Body(const std::string& name, const Vector3& position, float radius) {
        SphereCollider* s = Sphere(name, position, radius);
        return s->gameObject()->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, ThrownBodyFollowsTheBallisticArc) {
    Rigidbody* rb = Body("Grenade", {0, 10, 0}, 0.1f);
    const Vector3 v0{6, 8, 0};
    rb->SetVelocity(v0);
    const int steps = 50;  // one second
    Steps(steps);
    const float t = steps * Time::fixedDeltaTime;
    const Vector3 expected = Vector3(0, 10, 0) + v0 * t + Vector3(0, -9.81f, 0) * (0.5f * t * t);
    const Vector3 p = rb->transform()->position();
    EXPECT_NEAR(p.x, expected.x, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    // Fixed-step integration lags the exact parabola by g * dt * t / 2 (0.1 m here); nothing more.
    EXPECT_NEAR(p.y, expected.y, 0.5f * 9.81f * Time::fixedDeltaTime * t + 1e-3f);
    // Velocity gains the same g * dt in each step, so unlike the position it has no lag to allow
    // for: 8 - 9.81 = -1.81 after one second.
    EXPECT_NEAR(rb->velocity().y, v0.y - 9.81f * t, 1e-3f);
}

TEST_F(RigidbodyTest, DragSlowsAndNoGravityFloats) {
    Rigidbody* rb = Body("Puck", {0, 5, 0}, 0.2f);
    rb->useGravity = false;
    rb->drag = 1;
    rb->SetVelocity({4, 0, 0});
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().y, 5, 1e-4f);
    // The start speed 4 times e^-1 is about 1.47, and the bounds are 1.2 and 1.6. The gap leaves
    // room for the error of applying drag in steps.
    EXPECT_LT(rb->velocity().x, 4 * 0.4f);
    EXPECT_GT(rb->velocity().x, 4 * 0.3f);  // about e^-1 of the start after one second
}

TEST_F(RigidbodyTest, FallingOnTheGroundReportsCollisionEnterOnce) {
    Ground()->gameObject()->AddComponent<ContactLog>();
    Rigidbody* rb = Body("Crate", {0, 2, 0}, 0.5f);
    auto* log = rb->gameObject()->AddComponent<ContactLog>();
    // The crate's underside falls 1.5 m, which takes about 0.55 s or 28 steps. The remaining steps
    // rest on the ground and must not add a second Collide line.
    Steps(60);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Ground:Collide:Crate", "Crate:Collide:Ground"}));
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f) << "rests on the top face";
    EXPECT_GT(log->last.normal.y, 0.9f) << "normal points from the ground to the crate";
    // Falling 1.5 m gives about 5.4 m/s, well above this bound.
    EXPECT_GT(log->last.relativeVelocity.y, 3.0f) << "the ground approached it at impact speed";
    EXPECT_NEAR(log->last.point.y, 0, 0.05f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsNamed) {
    struct Row {
        ForceMode mode;
        // Impulse divides by mass: 10 / 2 = 5. VelocityChange ignores mass: 10. Force also scales
        // with the step: 10 / 2 * 0.02 = 0.1. Acceleration scales with the step but ignores mass:
        // 10 * 0.02 = 0.2.
        float expected;  // x velocity after one step, mass 2, input 10
    } rows[] = {{ForceMode::Impulse, 5},
                {ForceMode::VelocityChange, 10},
                {ForceMode::Force, 0.1f},
                {ForceMode::Acceleration, 0.2f}};
    for (const Row& r : rows) {
        Rigidbody* rb = Body("B", {0, 50, 0}, 0.5f);
        rb->mass = 2;
        rb->useGravity = false;
        rb->AddForce({10, 0, 0}, r.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, r.expected, 1e-4f) << static_cast<int>(r.mode);
        // Removed at once because the next body is created at the same place and would overlap
        // this one.
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionAndFreezeRotationHolds) {
    Rigidbody* mover = Body("Mover", {0, 0, 0}, 0.5f);
    mover->isKinematic = true;
    mover->MovePosition({3, 0, 0});
    Steps(1);
    EXPECT_EQ(mover->transform()->position(), Vector3(3, 0, 0));
    EXPECT_FALSE(mover->isSimulated());

    Ground();
    BoxCollider* box = Box("Crate", {0, 1, 0}, {1, 1, 1});
    auto* rb = box->gameObject()->AddComponent<Rigidbody>();
    rb->freezeRotation = true;
    // Over 20 steps (0.4 s) this spin would turn a free box by 2 radians, so an up vector that
    // still points up shows the rotation is held, both in the air and on landing.
    rb->SetAngularVelocity({0, 0, 5});
    Steps(20);
    EXPECT_NEAR(glm::dot(box->transform()->up(), Vector3(0, 1, 0)), 1, 1e-4f);
}

TEST_F(RigidbodyTest, DynamicBodyPushedByATeleportKeepsItsVelocity) {
    Rigidbody* rb = Body("Ball", {0, 0, 0}, 0.5f);
    rb->useGravity = false;
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    rb->transform()->SetPosition({10, 0, 0});
    Steps(1);
    // The step after the teleport still adds 1 m/s * 0.02 s, giving 10.02. The jump itself must
    // not be read as speed, which the velocity check below confirms.
    EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

}  // namespace
