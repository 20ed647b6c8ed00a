/*
 * Checks how held keys turn into axis values and into key edges that last one frame. Keyboard is
 * static state shared by the whole process, so both fixtures reset it before and after each test
 * to keep keys from leaking. The table test reads raw axes right after the presses, while the
 * frame tests step the world to cross frame boundaries and to give the eased axis time to move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {

void Hold(const std::vector<std::string>& keys) {
    // Names must be known ones, since the lookup result is dereferenced directly. Keys pressed by
    // an earlier call stay down until they are released or reset.
    for (const auto& name : keys) Keyboard::Press(*Keyboard::KeyFromName(name));
}

struct AxisCase {
    std::vector<std::string> held;
    float horizontal, vertical;
};

class KeyboardAxisTest : public ::testing::TestWithParam<AxisCase> {
protected:
    KeyboardAxisTest() { Keyboard::Reset(); }
    ~KeyboardAxisTest() override { Keyboard::Reset(); }
};

}  // namespace

TEST_P(KeyboardAxisTest, RawAxesFromWasdAndArrows) {
    Hold(GetParam().held);
    // Exact comparison is fine because the raw values here are whole numbers: -1, 0 or 1.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), GetParam().vertical);
}

// An axis reports the net direction, not a count of keys, so two keys for the same direction do
// not add up to 2. The two axes are independent: W with D reads 1 on both, not a vector shortened
// to length 1.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardAxisTest,
                         ::testing::Values(AxisCase{{}, 0, 0}, AxisCase{{"A"}, -1, 0}, AxisCase{{"D"}, 1, 0},
                                           AxisCase{{"W"}, 0, 1}, AxisCase{{"S"}, 0, -1},
                                           AxisCase{{"Left"}, -1, 0}, AxisCase{{"Right"}, 1, 0},
                                           AxisCase{{"Up"}, 0, 1}, AxisCase{{"Down"}, 0, -1},
                                           AxisCase{{"A", "D"}, 0, 0}, AxisCase{{"W", "S"}, 0, 0},
                                           AxisCase{{"Left", "Right"}, 0, 0},
                                           AxisCase{{"D", "Right"}, 1, 0},  // both sets agree: still 1
                                           AxisCase{{"A", "Right"}, 0, 0},  // across the sets: cancels
                                           AxisCase{{"W", "D"}, 1, 1}, AxisCase{{"Up", "A"}, -1, 1},
                                           AxisCase{{"Space", "Q"}, 0, 0}));

namespace {
class InputFrameTest : public zintra_test::WorldTest {
protected:
    InputFrameTest() { Keyboard::Reset(); }
    ~InputFrameTest() override { Keyboard::Reset(); }
};
}  // namespace

TEST_F(InputFrameTest, UnknownAxisReadsZero) {
    // A movement key is held so that the zero cannot come simply from an idle keyboard.
    Hold({"D"});
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
}

TEST_F(InputFrameTest, KeyEdgesLastOneFrame) {
    Frames(1);
    const int space = *Keyboard::KeyFromName("Space");
    Keyboard::Press(space);
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("Space"));
    // Crossing the frame boundary clears the down edge but leaves the key held.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("Space"));
    Keyboard::Release(space);
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::GetKey("Space"));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp("Space"));
}

TEST_F(InputFrameTest, EasedAxisRisesToTheKeyAndSnapsOnReversal) {
    Frames(1);
    Hold({"D"});
    std::vector<float> readings;
    // Thirty frames are half a second at 60 frames per second, by which time the axis must have
    // reached exactly 1.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        readings.push_back(Input::GetAxis("Horizontal"));
    }
    EXPECT_GT(readings[1], 0);
    EXPECT_LT(readings[1], 1);  // eased, not a jump
    // Equal neighbours are allowed, as the value stays flat once it has reached 1.
    for (std::size_t i = 1; i < readings.size(); ++i) EXPECT_GE(readings[i], readings[i - 1]);
    EXPECT_EQ(readings.back(), 1);

    // D has to go up before A goes down, or the two would cancel and no reversal would happen.
    Keyboard::Release(*Keyboard::KeyFromName("D"));
    Hold({"A"});
    Frames(1);
    const float reversed = Input::GetAxis("Horizontal");
    EXPECT_LE(reversed, 0);  // no drift back through the old direction
    // The snap goes only as far as the centre region. From there the axis eases to the new side
    // and does not jump to -1.
    EXPECT_GT(reversed, -1);
}
