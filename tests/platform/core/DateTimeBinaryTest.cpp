/*
 * Checks how DateTimeBinary stores a moment as text and reads it back. A moment is counted in
 * ticks of 100 ns from 0001-01-01; ToText sets the top bit as the local flag and writes the result
 * as a signed 64-bit decimal, which is why stored values are negative. FromText ignores the two
 * highest bits and gives nullopt for text that is malformed or outside the calendar.
 */
#include "platform/core/DateTimeBinary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/WallClock.h"

namespace platform {
namespace {

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return WallClock::FromUtc(CivilTime{y, mo, d, h, mi, s});
}

struct KnownMoment {
    DateTime moment;
    std::int64_t ticks;
    const char* text;  // as stored: ticks with the local flag
};

TEST(DateTimeBinaryTest, KnownMomentsHaveTheirTicksAndText) {
    // Each text is the tick count minus 2^63: 621355968000000000 - 9223372036854775808 =
    // -8602016068854775808.
    const KnownMoment rows[] = {
        {Utc(1, 1, 1), 0, "-9223372036854775808"},
        {Utc(1970, 1, 1), 621355968000000000, "-8602016068854775808"},
        {Utc(2000, 1, 1), 630822816000000000, "-8592549220854775808"},
        {Utc(2026, 12, 23, 12), 639336240000000000, "-8584035796854775808"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(DateTimeBinary::TicksOf(row.moment), row.ticks);
        EXPECT_EQ(DateTimeBinary::ToText(row.moment), row.text);
        EXPECT_EQ(DateTimeBinary::FromText(row.text), row.moment);
    }
}

TEST(DateTimeBinaryTest, RoundTripKeepsTheMomentToTheTick) {
    // The extra ticks are 0.1234567 s, so rounding to microseconds would lose the last digit and
    // fail.
    const DateTime moment = Utc(2026, 3, 29, 1, 59, 59) + DateTimeTicks(1234567);
    EXPECT_EQ(DateTimeBinary::FromText(DateTimeBinary::ToText(moment)), moment);
}

TEST(DateTimeBinaryTest, KindBitsAreIgnoredWhenRead) {
    const std::int64_t ticks = 639336240000000000;
    // The largest tick count is below 2^62, so setting this bit leaves the ticks themselves
    // untouched.
    const std::int64_t utcKind = ticks | (std::int64_t{1} << 62);
    EXPECT_EQ(DateTimeBinary::FromText(std::to_string(ticks)), Utc(2026, 12, 23, 12));
    EXPECT_EQ(DateTimeBinary::FromText(std::to_string(utcKind)), Utc(2026, 12, 23, 12));
    EXPECT_EQ(DateTimeBinary::FromText("+" + std::to_string(ticks)), Utc(2026, 12, 23, 12));
}

TEST(DateTimeBinaryTest, MalformedTextIsRejected) {
    const char* rows[] = {
        "",
        "abc",
        "12a",
        " 639336240000000000",
        "639336240000000000 ",
        "1.5",
        "+",
        "-",
        "+-5",
        "--5",
        "0x10",
        "9223372036854775808",   // one past the largest 64-bit value
        "-9223372036854775809",  // one below the smallest
        "99999999999999999999",
        "3155378976000000000",   // the tick after 9999-12-31
        "-6067993060854775808",  // the same, flagged local
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        // The whole text must be a number: "12a" may not be read as 12, nor may spaces be skipped.
        EXPECT_EQ(DateTimeBinary::FromText(text), std::nullopt);
    }
}

TEST(DateTimeBinaryTest, WritingClampsMomentsOutsideTheCalendar) {
    // Ten ticks, one microsecond, past the last moment. Reading refuses such a value, so writing
    // has to clamp it or the stored text could not be read back.
    const DateTime beyond = DateTimeBinary::FromTicks(DateTimeBinary::kMaxTicks) + DateTimeTicks(10);
    const auto back = DateTimeBinary::FromText(DateTimeBinary::ToText(beyond));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(DateTimeBinary::TicksOf(*back), DateTimeBinary::kMaxTicks);
}

}  // namespace
}  // namespace platform
