#pragma once
// The wall clock of the game: the date and time of day, as opposed to the frame clock in Time.
// Tests and scripted runs can pin it to a moment and move it on, so anything that counts real
// days and hours (energy refills, the free spin, reminders) can be checked without waiting.
#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace platform {

// 100 ns steps: the resolution of the stored date-time format.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A moment, independent of any time zone (UTC underneath). It is shown as local time or UTC
// only when broken into calendar fields.
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;

// A moment's calendar fields as read in one zone.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int subsecondTicks = 0;     // 0..9'999'999
    long utcOffsetSeconds = 0;  // zone offset in force at that moment (local = UTC + offset)
};

class WallClock {
public:
    static DateTime UtcNow();
    // The same moment as UtcNow; callers that mean "local now" say so, and read its local
    // fields through ToLocal.
    static DateTime LocalNow();

    // Pins the clock at `now`; it then only moves through Advance.
    static void SetFixed(DateTime now);
    // Moves the clock on (back, with a negative value). On the system clock this adds an offset.
    static void Advance(double seconds);
    // Back to the system clock, with no offset.
    static void UseSystem();
    static bool IsFixed();

    // Calendar fields in the zone of the TZ variable (through the C library) or in UTC.
    static CivilTime ToLocal(DateTime moment);
    static CivilTime ToUtc(DateTime moment);
    // The moment whose local (or UTC) fields these are; fields out of range carry over
    // (hour 25 is 01 of the next day). A local time that a clock change skips or repeats is
    // resolved by the C library.
    static DateTime FromLocal(const CivilTime& fields);
    static DateTime FromUtc(const CivilTime& fields);

    // "YYYY-MM-DD HH:MM:SS" in local time, for log lines.
    static std::string FormatLocal(DateTime moment);
};

}  // namespace platform
