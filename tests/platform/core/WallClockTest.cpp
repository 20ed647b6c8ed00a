/*
 * Checks the clock in its fixed and system modes, and the conversion between moments and local
 * calendar fields. Both the clock mode and the TZ variable belong to the whole process, so the
 * fixture saves the zone first and restores zone and clock after each test. A test either pins the
 * clock and moves it with Advance, or picks a zone and converts moments there and back.
 */
#include "platform/core/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

using std::chrono::seconds;

// Runs a test in a chosen zone and puts the process's own zone back afterwards.
class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    }
    void TearDown() override {
        // The optional stays empty when TZ was not set at the start, and then the variable is
        // removed again.
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        WallClock::UseSystem();
    }
    static void Zone(const char* tz) {
        setenv("TZ", tz, 1);
        // The C library has to reread TZ after a change, or local times could still follow the
        // earlier zone.
        tzset();
    }

private:
    std::optional<std::string> savedTz_;
};

// Central European rules written out, so the test needs no zone database.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return WallClock::FromUtc(CivilTime{y, mo, d, h, mi, s});
}

TEST_F(WallClockTest, FixedClockMovesOnlyWhenAdvanced) {
    const DateTime start = Utc(2026, 12, 23, 12);
    WallClock::SetFixed(start);
    EXPECT_EQ(WallClock::UtcNow(), start);
    EXPECT_EQ(WallClock::LocalNow(), start);
    WallClock::Advance(2700.5);
    EXPECT_EQ(WallClock::UtcNow(), start + seconds(2700) + std::chrono::milliseconds(500));
    WallClock::Advance(-3600);
    // 2700.5 - 3600 is -899.5 seconds, written here as 900 seconds back and half a second forward.
    EXPECT_EQ(WallClock::UtcNow(), start - seconds(900) + std::chrono::milliseconds(500));
}

TEST_F(WallClockTest, SystemClockTakesAnOffsetAndDropsItOnReset) {
    WallClock::UseSystem();
    EXPECT_FALSE(WallClock::IsFixed());
    const auto system = [] {
        return std::chrono::time_point_cast<DateTimeTicks>(std::chrono::system_clock::now());
    };
    WallClock::Advance(86400);
    // The minute of slack covers the time between the two clock reads and is tiny beside the
    // offset of one day.
    EXPECT_GE(WallClock::UtcNow(), system() + seconds(86400 - 60));
    WallClock::UseSystem();
    EXPECT_LE(WallClock::UtcNow(), system() + seconds(60));
}

struct LocalCase {
    const char* zone;
    DateTime moment;
    int hour, minute, day;
    long offset;
};

TEST_F(WallClockTest, LocalFieldsFollowTheZoneAndConvertBack) {
    const LocalCase rows[] = {
        {"UTC0", Utc(2026, 7, 1, 10, 30), 10, 30, 1, 0},
        {kBerlin, Utc(2026, 1, 15, 10, 30), 11, 30, 15, 3600},
        {kBerlin, Utc(2026, 7, 1, 10, 30), 12, 30, 1, 7200},
        {kBerlin, Utc(2026, 7, 1, 22, 30), 0, 30, 2, 7200},  // the local date moves on too
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.zone) + " " + std::to_string(row.hour));
        Zone(row.zone);
        // The 42 extra ticks lie below a second and must survive both directions of the
        // conversion.
        const CivilTime local = WallClock::ToLocal(row.moment + DateTimeTicks(42));
        EXPECT_EQ(local.hour, row.hour);
        EXPECT_EQ(local.minute, row.minute);
        EXPECT_EQ(local.day, row.day);
        // The offset is local time minus UTC, in seconds: 10:30 plus 7200 gives 12:30 in summer.
        EXPECT_EQ(local.utcOffsetSeconds, row.offset);
        EXPECT_EQ(local.subsecondTicks, 42);
        EXPECT_EQ(WallClock::FromLocal(local), row.moment + DateTimeTicks(42));
    }
}

TEST_F(WallClockTest, LocalFieldsOutOfRangeCarryOver) {
    Zone(kBerlin);
    CivilTime late = WallClock::ToLocal(Utc(2026, 1, 15, 22));  // 23:00 local
    // Hour 33 on the 15th is out of range on purpose. It has to come out as 09:00 on the 16th.
    late.hour += 10;
    EXPECT_EQ(WallClock::FormatLocal(WallClock::FromLocal(late)), "2026-01-16 09:00:00");
}

}  // namespace
}  // namespace platform
