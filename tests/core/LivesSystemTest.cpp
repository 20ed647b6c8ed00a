/*
 * Checks how energy points are spent, regained and stored, with a maximum of 8 and 1800 s per
 * point unless a test passes another period. Two measures of time are involved: timeSpan counts
 * down in game time while frames play, and the stored due moment is wall time, from which missed
 * points are worked out on opening or on return from the background. Tests of reopening therefore
 * fill the store and set the clock before MakeLives, because the component catches up as it is
 * created. The fixture's clock starts at 12:00.
 */
#include "core/LivesSystem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/LivesTestKit.h"
#include "platform/core/Log.h"

namespace {

using std::chrono::seconds;
using zintra_test::LivesTest;
using LivesSystemTest = LivesTest;

TEST_F(LivesSystemTest, FreshInstallStartsFullWithNoCountdown) {
    LivesSystem* lives = MakeLives();
    EXPECT_EQ(LivesSystem::Instance, lives);
    EXPECT_EQ(StoredLives(), 8);
    EXPECT_FALSE(lives->runningCountdown);
    EXPECT_FALSE(Prefs::HasKey(LivesSystem::kNextLifeTimeKey));
}

TEST_F(LivesSystemTest, InstanceIsClearedWhenDestroyed) {
    LivesSystem* lives = MakeLives();
    // The static pointer has to be reset along with the object, or later users would reach a
    // destroyed component.
    world->DestroyImmediate(lives->gameObject());
    EXPECT_EQ(LivesSystem::Instance, nullptr);
}

TEST_F(LivesSystemTest, SpendingAPointStoresTheDueMoment) {
    LivesSystem* lives = MakeLives();
    lives->RemoveLife();
    EXPECT_EQ(StoredLives(), 7);
    EXPECT_TRUE(lives->runningCountdown);
    EXPECT_EQ(lives->timeSpan, seconds(1800));
    // Spent at 12:00 with 1800 s per point, so the next point is due at 12:30.
    EXPECT_EQ(StoredDue(), At(12, 30));
    // A second point spent while counting keeps the running countdown.
    platform::WallClock::Advance(60);
    // Restarting the countdown here would move the due moment to 12:31 and make the player wait
    // longer for a point already under way.
    lives->RemoveLife();
    EXPECT_EQ(StoredLives(), 6);
    EXPECT_EQ(StoredDue(), At(12, 30));
}

struct CatchUpCase {
    const char* what;
    int storedLives;
    platform::DateTime due, reopened;
    int lives;
    bool counting;
    int countdown;  // seconds, when counting
};

// Catch-up when the game is opened again, with 8 points of 1800 s.
TEST_F(LivesSystemTest, CatchUpOnReopening) {
    // A point is gained at the due moment and one more for each further 1800 s, up to 8. Due 12:30
    // and opened at 14:00 gives points at 12:30, 13:00, 13:30 and 14:00, so 2 becomes 6 with a
    // full period ahead. Opened at 12:45, one point is gained and the next is due at 13:00,
    // leaving 900 s. A remainder of 400 ms counts as already due.
    const CatchUpCase rows[] = {
        {"two points overdue, capped", 7, At(12, 30), At(13, 15), 8, false, 0},
        {"one point overdue", 6, At(12, 30), At(12, 45), 7, true, 900},
        {"not due yet", 6, At(12, 30), At(12, 10), 6, true, 1200},
        {"due this very second", 6, At(12, 30), At(12, 30), 7, true, 1800},
        {"due in under a second", 6, At(12, 30), At(12, 30) - std::chrono::milliseconds(400), 7, true, 1800},
        {"many points overdue", 2, At(12, 30), At(14, 0), 6, true, 1800},
        {"away for days", 0, At(12, 30), At(23, 59) + std::chrono::hours(48), 8, false, 0},
        {"full with an old due moment", 8, At(9), At(12), 8, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Prefs::DeleteAll();
        StoreLives(row.storedLives);
        StoreDue(row.due);
        // The clock has to be set before MakeLives, which compares it with the stored due moment.
        platform::WallClock::SetFixed(row.reopened);
        LivesSystem* lives = MakeLives();
        EXPECT_EQ(StoredLives(), row.lives);
        EXPECT_EQ(lives->runningCountdown, row.counting);
        if (row.counting) {
            EXPECT_EQ(lives->timeSpan, seconds(row.countdown));
            EXPECT_EQ(StoredDue(), row.reopened + seconds(row.countdown));
        }
        // Instance holds a single LivesSystem, so the one from this row goes before the next row
        // creates another.
        world->DestroyImmediate(lives->gameObject());
    }
}

TEST_F(LivesSystemTest, ReturningFromTheBackgroundCatchesUp) {
    LivesSystem* lives = MakeLives();
    auto display = MakeDisplay();
    Frames(1);  // pause notices reach started components only
    lives->RemoveLife();
    lives->RemoveLife();
    world->SendApplicationPause(true);
    // The point was due at 12:30 and the clock now reads 12:45. Returning gains one point, 6 to 7,
    // and leaves 900 s until 13:00.
    platform::WallClock::Advance(45 * 60);
    EXPECT_EQ(StoredLives(), 6);  // nothing happens while paused
    world->SendApplicationPause(false);
    EXPECT_EQ(StoredLives(), 7);
    EXPECT_EQ(lives->timeSpan, seconds(900));
    EXPECT_EQ(display.count->text, "7");
    // The catch-up reports the points gained last; the next tick shows the countdown again.
    Play(1.05);
    EXPECT_EQ(display.timer->text, "+1 Energy in 14:59");
}

TEST_F(LivesSystemTest, DisplayCountsDownFromThePointSpent) {
    LivesSystem* lives = MakeLives();
    auto display = MakeDisplay();
    EXPECT_EQ(display.timer->text, "Energy full");
    EXPECT_EQ(display.count->text, "8");
    lives->RemoveLife();
    EXPECT_EQ(display.timer->text, "+1 Energy in 30:00");
    // Slightly more than a second, so that exactly one tick of the countdown falls within the
    // frames played.
    Play(1.05);
    EXPECT_EQ(display.timer->text, "+1 Energy in 29:59");
    EXPECT_EQ(display.count->text, "7");
}

TEST_F(LivesSystemTest, CountdownEndsInAPointAndRestartsBelowTheMaximum) {
    // A period of 3 s lets the test play two whole countdowns. Two points are spent, the first 3.1
    // s bring 7 and a new countdown from 00:03, and the next 3.1 s bring 8, where counting stops.
    LivesSystem* lives = MakeLives(3);
    auto display = MakeDisplay();
    lives->RemoveLife();
    lives->RemoveLife();
    Play(3.1);
    EXPECT_EQ(StoredLives(), 7);
    EXPECT_TRUE(lives->runningCountdown);
    EXPECT_EQ(display.timer->text, "+1 Energy in 00:03");
    Play(3.1);
    EXPECT_EQ(StoredLives(), 8);
    EXPECT_FALSE(lives->runningCountdown);
    EXPECT_EQ(display.timer->text, "Energy full");
    EXPECT_EQ(display.count->text, "8");
}

TEST_F(LivesSystemTest, PausedGameHoldsTheCountdownAndTheDueMomentFollowsIt) {
    LivesSystem* lives = MakeLives();
    lives->RemoveLife();
    // A scale of 0 stops the ticks while wall time goes on. The scale is global, so it is set back
    // to 1 before any assertion can end the test.
    platform::Time::timeScale = 0;
    Play(10);
    EXPECT_EQ(lives->timeSpan, seconds(1800));
    platform::Time::timeScale = 1;
    Play(1.05);
    EXPECT_EQ(lives->timeSpan, seconds(1799));
    // Due 1799 s after the tick, which came about 11 s of wall time after the point was spent.
    const auto due = StoredDue();
    ASSERT_TRUE(due.has_value());
    // The tick comes about 11 s after 12:00, and 1799 s later is about 12:30:10. The bounds leave
    // room for the exact frame on which the tick falls.
    EXPECT_GE(*due, At(12, 30, 10));
    EXPECT_LE(*due, At(12, 30, 12));
}

TEST_F(LivesSystemTest, CountdownStartedAtZeroEndsOnItsFirstTick) {
    LivesSystem* lives = MakeLives();
    // Writing to the store after creation works because the count is read from there when the
    // point is added: 5 becomes 6.
    StoreLives(5);
    lives->StartCountdown(0);
    Play(1.05);
    EXPECT_EQ(StoredLives(), 6);
    // Six is still below the maximum, so a new countdown of the full 1800 s follows the one that
    // started at 0.
    EXPECT_TRUE(lives->runningCountdown);
    EXPECT_EQ(lives->timeSpan, seconds(1800));
}

TEST_F(LivesSystemTest, FreeEnergyAtFullGoesAboveTheMaximum) {
    LivesSystem* lives = MakeLives();
    auto display = MakeDisplay();
    // AddLife does not cap the count, so two calls on a full 8 give 10.
    lives->AddLife();
    lives->AddLife();
    EXPECT_EQ(StoredLives(), 10);
    EXPECT_FALSE(lives->runningCountdown);
    EXPECT_EQ(display.timer->text, "Energy full");
    EXPECT_EQ(display.count->text, "10");
    // The check leaves a surplus in place; the maximum limits regained points, not those already
    // held.
    lives->CheckLives();
    EXPECT_EQ(StoredLives(), 10);
}

TEST_F(LivesSystemTest, RemovingAtZeroKeepsZero) {
    StoreLives(0);
    // Opened at 12:00, this leaves 1200 s to wait. Removing a point at zero must neither go
    // negative nor restart the countdown at 1800 s.
    StoreDue(At(12, 20));
    LivesSystem* lives = MakeLives();
    lives->RemoveLife();
    EXPECT_EQ(StoredLives(), 0);
    EXPECT_TRUE(lives->runningCountdown);
    EXPECT_EQ(lives->timeSpan, seconds(1200));
}

TEST_F(LivesSystemTest, RefillStopsTheCountdown) {
    LivesSystem* lives = MakeLives();
    lives->RemoveLife();
    lives->RemoveLife();
    lives->RefillLives();
    EXPECT_EQ(StoredLives(), 8);
    EXPECT_FALSE(lives->runningCountdown);
}

// A stored text that cannot serve as a due moment is reported once. The stored count stays at 5
// and a full period starts from the opening time.
TEST_F(LivesSystemTest, DamagedDueMomentStartsAFreshCountdown) {
    const char* rows[] = {"", "tomorrow", "12:30", "99999999999999999999", "-6067993060854775808"};
    for (const char* damaged : rows) {
        SCOPED_TRACE(damaged);
        Prefs::DeleteAll();
        StoreLives(5);
        Prefs::SetString(LivesSystem::kNextLifeTimeKey, damaged);
        std::vector<std::string> errors;
        const auto sink = platform::Log::AddSink([&](platform::Log::Level level, std::string_view line) {
            if (level == platform::Log::Level::Error) errors.emplace_back(line);
        });
        LivesSystem* lives = MakeLives();
        // The sink holds a reference to the local errors vector, so it has to go before an
        // assertion can leave the test early.
        platform::Log::RemoveSink(sink);
        ASSERT_EQ(errors.size(), 1u);
        // Calling rfind with position 0 tests for a prefix, so the rest of the message may change
        // freely.
        EXPECT_EQ(errors[0].rfind("LivesSystem : next_life_time \"" + std::string(damaged) + "\"", 0), 0u)
            << errors[0];
        EXPECT_EQ(StoredLives(), 5);
        EXPECT_TRUE(lives->runningCountdown);
        EXPECT_EQ(lives->timeSpan, seconds(1800));
        EXPECT_EQ(StoredDue(), At(12, 30));
        world->DestroyImmediate(lives->gameObject());
    }
}

// Writes the stored count as another program might have left it: any SQL value in the int row.
void StoreRawLives(const std::filesystem::path& file, const std::string& sqlValue) {
    // The store is closed while a separate SQLite connection changes its file, then opened again
    // so that the component under test reads the changed row.
    platform::PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The value is pasted in as SQL text, so a row can supply a quoted string or a number beyond
    // the int range while the type column still says 'int'.
    const std::string sql =
        "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('num_lives', 'int', " + sqlValue + ");";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The error text belongs to SQLite and is released after the check above has printed it. On
    // success the pointer is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
    platform::PlayerPrefs::Open(file);
}

// Whatever the store holds, opening the game ends full or counting towards the next point (here
// 8 points of 1800 s, opened at 12:00:00).
TEST_F(LivesSystemTest, EveryStoredStateLeadsBackToRefilling) {
    struct Row {
        const char* what;
        const char* lives;                      // SQL value of "num_lives"; nullptr: absent
        std::optional<platform::DateTime> due;  // "next_life_time"; nullopt: absent
        const char* dueText;                    // stored instead of `due` when set
        int storedLives;
        int countdown;  // seconds; 0: full, no countdown
    };
    // Text, negative and out-of-range counts are taken as 0. A count of -3 with a due moment of
    // 11:00 gains points at 11:00, 11:30 and 12:00, the opening moment included, and ends at 3. A
    // due moment more than one period ahead, such as 20:00, is replaced by a fresh 1800 s, while
    // 12:10 is kept as 600 s.
    const Row rows[] = {
        {"absent", nullptr, std::nullopt, nullptr, 8, 0},
        {"zero, no due moment", "0", std::nullopt, nullptr, 0, 1800},
        {"some spent, no due moment", "3", std::nullopt, nullptr, 3, 1800},
        {"negative, no due moment", "-3", std::nullopt, nullptr, 0, 1800},
        {"text in the int row", "'lots'", std::nullopt, nullptr, 0, 1800},
        {"beyond the int range", "9999999999", std::nullopt, nullptr, 0, 1800},
        {"below the int range", "-9999999999", std::nullopt, nullptr, 0, 1800},
        {"text, due soon", "'lots'", At(12, 10), nullptr, 0, 600},
        {"negative, two points overdue", "-3", At(11), nullptr, 3, 1800},
        {"zero, unreadable due moment", "0", std::nullopt, "soon", 0, 1800},
        {"zero, due far ahead", "0", At(20), nullptr, 0, 1800},
        {"zero, due a year ahead", "0", At(12) + std::chrono::hours(24 * 365), nullptr, 0, 1800},
        {"zero, due one full point ahead", "0", At(12, 30), nullptr, 0, 1800},
        {"full, due far ahead", "8", At(20), nullptr, 8, 0},
    };
    const auto file = dir.path() / "prefs.sqlite3";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Play moves the wall clock on, so each row has to set it back to 12:00.
        platform::WallClock::SetFixed(At(12));
        Prefs::DeleteAll();
        if (row.lives) StoreRawLives(file, row.lives);
        if (row.due) StoreDue(*row.due);
        if (row.dueText) Prefs::SetString(LivesSystem::kNextLifeTimeKey, row.dueText);
        LivesSystem* lives = MakeLives();
        auto display = MakeDisplay();
        EXPECT_EQ(StoredLives(), row.storedLives);
        EXPECT_EQ(lives->runningCountdown, row.countdown > 0);
        if (row.countdown > 0) {
            EXPECT_EQ(lives->timeSpan, seconds(row.countdown));
            EXPECT_EQ(StoredDue(), At(12) + seconds(row.countdown));
            // And it runs: a second later the display counts down from it.
            Play(1.05);
            // The expected text is worked out from the row: 1800 s leaves 1799 and shows 29:59,
            // and 600 s leaves 599 and shows 09:59.
            const int left = row.countdown - 1;
            char shown[32];
            std::snprintf(shown, sizeof shown, "+1 Energy in %02d:%02d", left / 60, left % 60);
            EXPECT_EQ(display.timer->text, shown);
        } else {
            EXPECT_EQ(display.timer->text, "Energy full");
        }
        // The display goes first, while the LivesSystem it listens to still exists.
        world->DestroyImmediate(display.listener->gameObject());
        world->DestroyImmediate(lives->gameObject());
    }
}

TEST_F(LivesSystemTest, FullLivesRemainingTimeInMinutes) {
    struct Row {
        int lives;
        int secondsLeft;
        int minutes;
    };
    // The missing points but one take 30 minutes each, and the one under way takes timeSpan, with
    // part minutes dropped. With 5 points that is 2 * 30 + 29:59, giving 89; with 0 it is 7 * 30 +
    // 30, giving 240. At or above the maximum the result is 0.
    const Row rows[] = {{8, 0, 0}, {10, 0, 0}, {7, 15 * 60 + 30, 15}, {5, 29 * 60 + 59, 89}, {0, 1800, 240}};
    LivesSystem* lives = MakeLives();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lives);
        StoreLives(row.lives);
        // Set directly, so the calculation can be checked without playing frames or starting a
        // countdown.
        lives->timeSpan = seconds(row.secondsLeft);
        EXPECT_EQ(lives->GetFullLivesRemainingTime(), row.minutes);
    }
}

}  // namespace
