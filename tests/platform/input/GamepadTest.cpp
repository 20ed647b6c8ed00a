/*
 * Checks the stick dead zone and the set of connected gamepads. Events name a pad by its device
 * id, while readers use an index in connection order, so the tests write with one number and read
 * with the other. Axis events pass through the dead zone on their way to a stick, and a trigger
 * axis also drives a button. BeginFrame is the frame boundary: it ends the pressed and released
 * edges but leaves held buttons alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/GamepadSet.h"
#include "platform/input/StickDeadZone.h"

using namespace platform;

namespace {

struct DeadZoneCase {
    const char* what;
    Vector2 raw;
    Vector2 expected;
};

class StickDeadZoneTest : public ::testing::TestWithParam<DeadZoneCase> {};

}  // namespace

TEST_P(StickDeadZoneTest, ScalesTheWholeVector) {
    // Lengths from 0.2 to 1 are stretched over 0 to 1 by (length - 0.2) / 0.8, and the direction
    // is kept. A raw 0.6 on one axis gives 0.4 / 0.8 = 0.5.
    const StickDeadZone zone{0.2f};
    const Vector2 out = zone.Apply(GetParam().raw);
    EXPECT_NEAR(out.x, GetParam().expected.x, 1e-5f) << GetParam().what;
    EXPECT_NEAR(out.y, GetParam().expected.y, 1e-5f) << GetParam().what;
}

// Each component of a unit vector at 45 degrees, about 0.7071.
const float kDiag = std::sqrt(0.5f);

// The long decimals are raw lengths and directions worked out by hand. For (0.15, 0.15) the length
// 0.2121 scales to about 0.0152, or 0.0107 per axis. For (0.8, -0.2) the length 0.8246 scales to
// about 0.781, which splits into roughly 0.757 and -0.189. Treating each axis separately would
// bend that angle.
INSTANTIATE_TEST_SUITE_P(
    Rows, StickDeadZoneTest,
    ::testing::Values(DeadZoneCase{"rest", {0, 0}, {0, 0}}, DeadZoneCase{"inside", {0.1f, 0.1f}, {0, 0}},
                      DeadZoneCase{"just inside on an axis", {0.19f, 0}, {0, 0}},
                      // a diagonal whose components are each inside the zone still counts
                      DeadZoneCase{"small diagonal",
                                   {0.15f, 0.15f},
                                   {(0.2121320f - 0.2f) / 0.8f * kDiag, (0.2121320f - 0.2f) / 0.8f * kDiag}},
                      DeadZoneCase{"rescaled", {0.6f, 0}, {0.5f, 0}}, DeadZoneCase{"full", {0, -1}, {0, -1}},
                      DeadZoneCase{"corner clamps to length 1", {1, 1}, {kDiag, kDiag}},
                      DeadZoneCase{"diagonal stays diagonal",
                                   {0.6f, 0.6f},
                                   {(0.8485281f - 0.2f) / 0.8f * kDiag, (0.8485281f - 0.2f) / 0.8f * kDiag}},
                      DeadZoneCase{"mostly x keeps its angle",
                                   {0.8f, -0.2f},
                                   {(0.8246211f - 0.2f) / 0.8f * 0.9701425f,
                                    -(0.8246211f - 0.2f) / 0.8f * 0.2425356f}}));

TEST(GamepadSetTest, HotPlugKeepsConnectionOrder) {
    GamepadSet pads;
    EXPECT_EQ(pads.count(), 0);
    // An index without a pad gives a record marked as disconnected, so readers need not check the
    // count first.
    EXPECT_FALSE(pads.Get(0).connected);
    pads.Add(10);
    pads.Add(20);
    pads.Add(10);  // reported twice: still one pad
    ASSERT_EQ(pads.count(), 2);
    // Device 20 was added second, so it is read at index 1.
    pads.SetAxis(20, GamepadAxis::RightX, 1);
    EXPECT_EQ(pads.Get(0).rightStick, Vector2(0, 0));
    EXPECT_EQ(pads.Get(1).rightStick, Vector2(1, 0));

    pads.Remove(10);
    ASSERT_EQ(pads.count(), 1);
    EXPECT_TRUE(pads.Get(0).connected);
    EXPECT_EQ(pads.Get(0).rightStick, Vector2(1, 0));  // the second pad moved up to index 0
    pads.Remove(99);                                   // unknown: ignored
    pads.SetAxis(10, GamepadAxis::LeftX, 1);           // events of a removed pad are dropped
    EXPECT_EQ(pads.count(), 1);
    pads.Remove(20);
    EXPECT_EQ(pads.count(), 0);
    EXPECT_FALSE(pads.Get(0).connected);
}

TEST(GamepadSetTest, SticksPassThroughTheirDeadZones) {
    GamepadSet pads;
    pads.Add(1);
    pads.SetAxis(1, GamepadAxis::LeftX, 0.1f);
    pads.SetAxis(1, GamepadAxis::LeftY, 0.1f);
    // The raw vector is only about 0.14 long, which must fall inside the left stick's zone.
    EXPECT_EQ(pads.Get(0).leftStick, Vector2(0, 0));
    pads.SetAxis(1, GamepadAxis::LeftY, 1);
    // With X still at 0.1 the raw length is about 1.005, so the result is held to length 1.
    EXPECT_NEAR(glm::length(pads.Get(0).leftStick), 1, 1e-5f);
    EXPECT_GT(pads.Get(0).leftStick.y, 0);
    pads.SetAxis(1, GamepadAxis::RightTrigger, 0.5f);
    // A trigger value comes through as sent, without the rescaling a stick gets.
    EXPECT_FLOAT_EQ(pads.Get(0).rightTrigger, 0.5f);
}

TEST(GamepadSetTest, ButtonEdgesLastOneFrame) {
    GamepadSet pads;
    pads.Add(3);
    pads.SetButton(3, GamepadButton::A, true);
    // An event is visible at once, within the frame in which it arrives.
    EXPECT_TRUE(pads.Pressed(GamepadButton::A, 0));
    EXPECT_TRUE(pads.Held(GamepadButton::A, 0));
    EXPECT_FALSE(pads.Pressed(GamepadButton::B, 0));
    // Ends the press edge. The button stays held because no release has been sent.
    pads.BeginFrame();
    EXPECT_FALSE(pads.Pressed(GamepadButton::A, 0));
    EXPECT_TRUE(pads.Held(GamepadButton::A, 0));
    pads.SetButton(3, GamepadButton::A, false);
    EXPECT_TRUE(pads.Released(GamepadButton::A, 0));
    pads.BeginFrame();
    EXPECT_FALSE(pads.Released(GamepadButton::A, 0));
    EXPECT_FALSE(pads.Held(GamepadButton::A, 1));  // no second pad
}

TEST(GamepadSetTest, ATriggerIsAlsoAButtonPressedFromHalfWayDown) {
    GamepadSet pads;
    pads.Add(4);
    // Below the half-way point the trigger has a value but does not count as a held button.
    pads.SetAxis(4, GamepadAxis::RightTrigger, 0.3f);
    EXPECT_FALSE(pads.Held(GamepadButton::RightTrigger, 0));
    pads.SetAxis(4, GamepadAxis::RightTrigger, 0.8f);
    EXPECT_TRUE(pads.Pressed(GamepadButton::RightTrigger, 0));
    pads.BeginFrame();
    pads.SetAxis(4, GamepadAxis::RightTrigger, 1);  // further down: no second press
    EXPECT_FALSE(pads.Pressed(GamepadButton::RightTrigger, 0));
    EXPECT_TRUE(pads.Held(GamepadButton::RightTrigger, 0));
    // Falling back below the threshold makes the release edge, with no button event sent.
    pads.SetAxis(4, GamepadAxis::RightTrigger, 0.1f);
    EXPECT_TRUE(pads.Released(GamepadButton::RightTrigger, 0));
    EXPECT_FALSE(pads.Held(GamepadButton::LeftTrigger, 0));
}
