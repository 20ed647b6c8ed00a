// Which reminders the game leaves when it goes to the background, when each falls due, and how
// quiet hours move one that would fire at night.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/WallClock.h"
#include "services/NotificationReminders.h"

using platform::CivilTime;
using platform::DateTime;
using platform::WallClock;

namespace {

// Local moments on a winter day, far from any clock change.
DateTime Local(int hour, int minute = 0, int second = 0, int day = 23) {
    return WallClock::FromLocal(CivilTime{2026, 12, day, hour, minute, second});
}

std::vector<std::string> Channels(const std::vector<NotificationReminder>& reminders) {
    std::vector<std::string> channels;
    for (const auto& r : reminders) channels.push_back(r.channelId);
    return channels;
}

// Returns a pointer into the given vector, valid only as long as that vector is, or null if the
// channel is absent.
const NotificationReminder* Find(const std::vector<NotificationReminder>& reminders,
                                 const std::string& channel) {
    for (const auto& r : reminders)
        if (r.channelId == channel) return &r;
    return nullptr;
}

TEST(NotificationRemindersTest, EachReminderOnlyWhenItsConditionHolds) {
    const DateTime now = Local(12);
    struct Row {
        const char* name;
        int fullLivesMinutes;
        std::optional<DateTime> lastSpin;
        bool weaponWaits;
        std::vector<std::string> channels;
    };
    // A spin is free again 24 h after the last one: at 20 h a reminder is due, at exactly 24 h or
    // at 25 h there is nothing left to announce. Comeback appears in every row. Channel ids are
    // compared as exact text and in order.
    const Row rows[] = {
        {"full energy, no spin stored, nothing in the shop", 0, std::nullopt, false, {"Comeback"}},
        {"everything waits",
         95,
         now - std::chrono::hours(20),
         true,
         {"Energy", "Spin", "Comeback", "WeaponUnlcok"}},
        {"spin free already", 30, now - std::chrono::hours(25), false, {"Energy", "Comeback"}},
        {"spin free exactly now", 0, now - std::chrono::hours(24), false, {"Comeback"}},
        {"one gun waits", 0, std::nullopt, true, {"Comeback", "WeaponUnlcok"}},
    };
    for (const Row& row : rows) {
        // The current moment is passed in, so the result does not depend on the clock.
        const auto due =
            NotificationReminders::Due({row.fullLivesMinutes, row.lastSpin, row.weaponWaits, now});
        EXPECT_EQ(Channels(due), row.channels) << row.name;
    }
}

TEST(NotificationRemindersTest, DelaysAndTexts) {
    const DateTime now = Local(12);
    // 14400 s less 0.4 s leaves 14399.6 s, which is cut down to 14399; rounding to the nearest
    // second would give 14400.
    const auto due = NotificationReminders::Due(
        {95, now - std::chrono::hours(20) - std::chrono::milliseconds(400), true, now});
    ASSERT_EQ(due.size(), 4u);
    struct Row {
        const char* channel;
        long seconds;
        const char* title;
        const char* text;
    };
    // Minutes to full energy become seconds, 95 giving 5700. The comeback waits 24 h and the
    // weapon 6 h, whatever the other inputs are in this test.
    const Row rows[] = {
        {"Energy", 95 * 60, "Your energy is fully recharged", "Let's get back to work!"},
        // 20 h and a fraction ago: 4 h less that fraction, in whole seconds.
        {"Spin", 4 * 3600 - 1, "Your free Spin is ready", "Claim your Reward right now!"},
        {"Comeback", 86400, "Those creatures are wreaking havoc",
         "Please get back and help in getting rid of them"},
        {"WeaponUnlcok", 21600, "A new Weapon is Unlocked in Shop",
         "Buy now and kill those Creatures in style"},
    };
    for (const Row& row : rows) {
        const NotificationReminder* r = Find(due, row.channel);
        // Stops the test before a missing reminder is dereferenced.
        ASSERT_NE(r, nullptr) << row.channel;
        EXPECT_EQ(r->notificationTimeInSeconds, row.seconds) << row.channel;
        EXPECT_EQ(r->titleText, row.title) << row.channel;
        EXPECT_EQ(r->bodyText, row.text) << row.channel;
    }
}

TEST(NotificationRemindersTest, QuietHoursMoveNightRemindersToTheMorning) {
    struct Row {
        DateTime due;
        DateTime fires;
    };
    // Quiet hours include 22:00 and end just before 9:00. The hour becomes 9 while minutes and
    // seconds stay, so 8:59 moves to 9:59, not to 9:00. From 22:00 on the reminder goes to the
    // next day's morning; after midnight it stays on the same day.
    const Row rows[] = {
        {Local(21, 59, 59), Local(21, 59, 59)},
        {Local(22, 0), Local(9, 0, 0, 24)},
        {Local(23, 30), Local(9, 30, 0, 24)},
        {Local(0, 0), Local(9, 0)},
        {Local(3, 40, 12), Local(9, 40, 12)},
        {Local(8, 59), Local(9, 59)},
        {Local(9, 0), Local(9, 0)},
        {Local(12, 15), Local(12, 15)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NotificationReminders::OutOfQuietHours(row.due), row.fires)
            << WallClock::FormatLocal(row.due);
}

}  // namespace
