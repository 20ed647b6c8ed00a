#pragma once
// The stored form of a date-time in the key-value store: the signed decimal text of a 64-bit
// value whose low 62 bits are the moment in UTC, in 100 ns ticks since 0001-01-01 00:00:00,
// and whose top bit marks it as a local time (so the text of a local time is negative).
// Saves written by earlier versions of the game use this form, so it must stay bit for bit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/WallClock.h"

namespace platform {

class DateTimeBinary {
public:
    static constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;        // 9999-12-31 end
    static constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

    // Ticks since 0001-01-01 UTC, and back (no range check).
    static std::int64_t TicksOf(DateTime moment);
    static DateTime FromTicks(std::int64_t ticks);

    // A local moment, flagged as local. Moments outside years 1..9999 are clamped into them.
    static std::int64_t ToBinary(DateTime moment);
    static std::string ToText(DateTime moment);

    // The moment of a stored value; empty when the ticks lie past 9999-12-31.
    static std::optional<DateTime> FromBinary(std::int64_t value);
    // Empty unless the text is exactly an optionally signed decimal 64-bit integer whose moment
    // is in range; never throws.
    static std::optional<DateTime> FromText(std::string_view text);
};

}  // namespace platform
