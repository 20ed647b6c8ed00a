/*
 * Converts moments to and from the stored 64-bit form and its decimal text. Writing clamps
 * out-of-range moments, whereas reading rejects ticks past the maximum and malformed text with an
 * empty result.
 */
#include "platform/core/DateTimeBinary.h"

#include <algorithm>
#include <charconv>

namespace platform {

std::int64_t DateTimeBinary::TicksOf(DateTime moment) {
    return moment.time_since_epoch().count() + kTicksAtUnixEpoch;
}

DateTime DateTimeBinary::FromTicks(std::int64_t ticks) {
    return DateTime(DateTimeTicks(ticks - kTicksAtUnixEpoch));
}

std::int64_t DateTimeBinary::ToBinary(DateTime moment) {
    // Clamped ticks are non-negative and fit in 62 bits, so the flag cannot collide with them.
    const std::int64_t ticks = std::clamp<std::int64_t>(TicksOf(moment), 0, kMaxTicks);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalFlag);
}

std::string DateTimeBinary::ToText(DateTime moment) {
    return std::to_string(ToBinary(moment));
}

std::optional<DateTime> DateTimeBinary::FromBinary(std::int64_t value) {
    // The kind bits are dropped: whatever the flag, the low bits are a UTC moment.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTicksMask);
    // The mask rules out negative ticks, so only the upper bound needs a check.
    if (ticks > kMaxTicks) return std::nullopt;
    return FromTicks(ticks);
}

std::optional<DateTime> DateTimeBinary::FromText(std::string_view text) {
    // One sign at most; from_chars takes a '-' itself but not a '+'.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // Without the digit test, "+-5" would lose its plus and be read as -5.
    if (text.empty() || (plus && (text.front() < '0' || text.front() > '9'))) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets the error; trailing characters, as in "12x", leave end short of the text's
    // end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return FromBinary(value);
}

}  // namespace platform
