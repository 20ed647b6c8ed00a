/*
 * Checks what the energy display writes into its timer and count texts. The first test calls the
 * listener's callback directly, while the others go through a LivesSystem by spending points,
 * refilling or letting time pass. The displays are made after the LivesSystem, and a display is
 * filled as soon as it appears or is enabled again.
 */
#include "core/LivesSystemListner.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/LivesTestKit.h"
#include "platform/core/TypeRegistry.h"

namespace {

using std::chrono::seconds;
using LivesSystemListnerTest = zintra_test::LivesTest;

TEST_F(LivesSystemListnerTest, TimeLeftShowsMinutesAndSecondsParts) {
    struct Row {
        int seconds;
        const char* text;
    };
    // Minutes and seconds are padded to two digits: 245 s is 4 * 60 + 5, shown as 04:05.
    const Row rows[] = {{245, "+1 Energy in 04:05"},
                        {1799, "+1 Energy in 29:59"},
                        {59, "+1 Energy in 00:59"},
                        {0, "+1 Energy in 00:00"}};
    MakeLives();
    auto display = MakeDisplay();
    for (const auto& row : rows) {
        display.listener->OnUpdateCallback(seconds(row.seconds), 3);
        EXPECT_EQ(display.timer->text, row.text);
        EXPECT_EQ(display.count->text, "3");
    }
}

TEST_F(LivesSystemListnerTest, DisabledDisplayIsLeftAloneAndRefilledWhenEnabledAgain) {
    LivesSystem* lives = MakeLives();
    auto display = MakeDisplay();
    display.listener->SetEnabled(false);
    lives->RemoveLife();
    EXPECT_EQ(display.timer->text, "Energy full");
    // Disabling removes the subscription, so the timer still shows the text from before the point
    // was spent.
    EXPECT_EQ(lives->onCountdownUpdated.size(), 0u);
    display.listener->SetEnabled(true);
    EXPECT_EQ(display.timer->text, "+1 Energy in 30:00");
    EXPECT_EQ(display.count->text, "7");
    EXPECT_EQ(lives->onCountdownUpdated.size(), 1u);
}

TEST_F(LivesSystemListnerTest, ANewDisplayIsFilledAtOnceAlongsideTheOthers) {
    LivesSystem* lives = MakeLives();
    auto first = MakeDisplay("First");
    lives->RemoveLife();
    Play(1.05);
    // Clearing the first timer proves that the second display's arrival refreshes both of them; no
    // time passes between here and the checks.
    first.timer->text.clear();
    auto second = MakeDisplay("Second");
    EXPECT_EQ(second.timer->text, "+1 Energy in 29:59");
    EXPECT_EQ(first.timer->text, "+1 Energy in 29:59");
}

TEST_F(LivesSystemListnerTest, EitherTextMayBeAbsent) {
    LivesSystem* lives = MakeLives();
    auto display = MakeDisplay();
    display.listener->numLivesText = nullptr;
    lives->RemoveLife();
    EXPECT_EQ(display.timer->text, "+1 Energy in 30:00");
    display.listener->timeToNextLifeText = nullptr;
    display.listener->numLivesText = display.count;
    lives->RefillLives();
    EXPECT_EQ(display.count->text, "8");
    // The timer is detached by now, so it keeps its old countdown text although the refill has
    // made the energy full.
    EXPECT_EQ(display.timer->text, "+1 Energy in 30:00");
}

TEST_F(LivesSystemListnerTest, EnergyTypesAreRegistered) {
    EXPECT_TRUE(platform::TypeRegistry::Has("LivesSystem"));
    EXPECT_TRUE(platform::TypeRegistry::Has("LivesSystemListner"));
}

}  // namespace
