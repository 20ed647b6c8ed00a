/*
 * Serves the current time from either the system clock plus an offset or a pinned moment, and
 * converts moments to and from calendar fields. The mode, pinned moment and offset sit in one
 * mutex-guarded state that the setters change and UtcNow reads. Conversions leave that state
 * alone: they split a moment into whole seconds and 100 ns ticks, pass the seconds through the C
 * library's tm, and carry the ticks beside it.
 */
#include "platform/core/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

// offset counts only while fixed is false; SetFixed and UseSystem both zero it, so an old shift
// does not leak into the next mode.
struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    DateTime fixedNow{};
    DateTimeTicks offset{0};
};

ClockState& State() {
    static ClockState state;
    return state;
}

DateTime SystemNow() {
    return std::chrono::time_point_cast<DateTimeTicks>(std::chrono::system_clock::now());
}

DateTimeTicks TicksOfSeconds(double seconds) {
    // One second is 10,000,000 ticks, so 1.5 gives 15,000,000; rounding keeps a product just under
    // a whole tick from losing one.
    return DateTimeTicks(static_cast<std::int64_t>(std::llround(seconds * 1e7)));
}

std::time_t WholeSeconds(DateTime moment, int& subsecondTicks) {
    // floor, not truncation, keeps the ticks non-negative before 1970: -0.25 s becomes second -1
    // plus 7,500,000 ticks.
    const auto secs = std::chrono::floor<std::chrono::seconds>(moment);
    subsecondTicks = static_cast<int>((moment - secs).count());
    return static_cast<std::time_t>(secs.time_since_epoch().count());
}

CivilTime FromTm(const std::tm& tm, int subsecondTicks) {
    CivilTime c;
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    c.second = tm.tm_sec;
    c.subsecondTicks = subsecondTicks;
    c.utcOffsetSeconds = tm.tm_gmtoff;
    return c;
}

// utcOffsetSeconds is not read; the caller picks the zone by choosing mktime or timegm.
std::tm ToTm(const CivilTime& c) {
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_isdst = -1;  // let the zone rules decide
    return tm;
}

DateTime FromTimeT(std::time_t seconds, int subsecondTicks) {
    return DateTime(std::chrono::duration_cast<DateTimeTicks>(std::chrono::seconds(seconds)) +
                    DateTimeTicks(subsecondTicks));
}

}  // namespace

DateTime WallClock::UtcNow() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.fixed ? s.fixedNow : SystemNow() + s.offset;
}

DateTime WallClock::LocalNow() {
    return UtcNow();
}

void WallClock::SetFixed(DateTime now) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    s.fixedNow = now;
    s.offset = DateTimeTicks(0);
}

void WallClock::Advance(double seconds) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.fixed)
        s.fixedNow += TicksOfSeconds(seconds);
    else
        s.offset += TicksOfSeconds(seconds);
}

void WallClock::UseSystem() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
    s.offset = DateTimeTicks(0);
}

bool WallClock::IsFixed() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.fixed;
}

CivilTime WallClock::ToLocal(DateTime moment) {
    int sub = 0;
    const std::time_t t = WholeSeconds(moment, sub);
    std::tm tm{};
    tzset();  // localtime_r alone may keep a zone read before TZ changed
    localtime_r(&t, &tm);
    return FromTm(tm, sub);
}

CivilTime WallClock::ToUtc(DateTime moment) {
    int sub = 0;
    const std::time_t t = WholeSeconds(moment, sub);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return FromTm(tm, sub);
}

DateTime WallClock::FromLocal(const CivilTime& fields) {
    std::tm tm = ToTm(fields);
    // mktime reads the fields in the TZ zone; the ticks, which tm cannot hold, are added
    // afterwards.
    return FromTimeT(std::mktime(&tm), fields.subsecondTicks);
}

DateTime WallClock::FromUtc(const CivilTime& fields) {
    std::tm tm = ToTm(fields);
    return FromTimeT(timegm(&tm), fields.subsecondTicks);
}

std::string WallClock::FormatLocal(DateTime moment) {
    const CivilTime c = ToLocal(moment);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text;
}

}  // namespace platform
