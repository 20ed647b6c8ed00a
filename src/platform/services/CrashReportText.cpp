/*
 * Formats crash report names, times and headers into buffers owned by the caller. Each formatting
 * function wraps its buffer in an Out, chains appends to it and returns the length actually kept,
 * which is shorter than the full text if the buffer was too small. Dates are worked out by integer
 * arithmetic in CivilFromDays rather than by the C library, so nothing here allocates or locks.
 */
#include "platform/services/CrashReportText.h"

#include <csignal>
#include <cstdint>

namespace platform {
namespace {

// Appends into a fixed buffer, dropping what does not fit; the text stays terminated.
class Out {
public:
    Out(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {
        if (size_ > 0) buffer_[0] = '\0';
    }
    Out& Text(const char* text) {
        while (*text) Char(*text++);
        return *this;
    }
    // Digits are collected from the lowest up, padded with zeros and then written in reverse: 7
    // with minDigits 3 is stored as 7, 0, 0 and comes out as 007.
    Out& Number(std::int64_t value, int minDigits = 1) {
        if (value < 0) {
            Char('-');
            value = -value;
        }
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0 && count < 24);
        while (count < minDigits && count < 24) digits[count++] = '0';
        while (count > 0) Char(digits[--count]);
        return *this;
    }
    Out& Hex(std::uintptr_t value) {
        Text("0x");
        static constexpr char kHex[] = "0123456789abcdef";
        // Two digits for each byte, exactly enough for the largest value; the do loop makes zero
        // come out as 0x0.
        char digits[2 * sizeof value];
        int count = 0;
        do {
            digits[count++] = kHex[value & 0xF];
            value >>= 4;
        } while (value > 0);
        while (count > 0) Char(digits[--count]);
        return *this;
    }
    Out& Char(char c) {
        // Keeps one byte for the terminator. With size 0 the test never passes, so the buffer is
        // not touched.
        if (length_ + 1 < size_) {
            buffer_[length_++] = c;
            buffer_[length_] = '\0';
        }
        return *this;
    }
    std::size_t length() const { return length_; }

private:
    char* buffer_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// Days since 1970-01-01 to a civil date (proleptic Gregorian), integer arithmetic only.
void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    // Counts from 1 March of year 0, so the leap day falls at the end of a year. Day 0 becomes
    // 719468: era 4, yearOfEra 369, dayOfYear 306, monthIndex 10, hence 1 January 1970.
    days += 719468;
    // Division rounds toward zero, so negative days are shifted first to round down: -1 gives era
    // -1, not 0.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

void AppendUtc(Out& out, std::int64_t seconds, long milliseconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Times before 1970 leave a negative remainder: -1 second becomes day -1 with 86399 seconds,
    // 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t year = 0;
    int month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    out.Number(year, 4).Char('-').Number(month, 2).Char('-').Number(day, 2).Char('T');
    out.Number(rest / 3600, 2).Char(':').Number(rest / 60 % 60, 2).Char(':').Number(rest % 60, 2);
    out.Char('.').Number(milliseconds, 3).Char('Z');
}

}  // namespace

const char* CrashReportText::SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGBUS:
            return "SIGBUS";
        default:
            return "signal";
    }
}

std::size_t CrashReportText::UtcTime(char* buffer, std::size_t size, std::int64_t seconds,
                                     long milliseconds) {
    Out out(buffer, size);
    AppendUtc(out, seconds, milliseconds);
    return out.length();
}

std::size_t CrashReportText::FileName(char* buffer, std::size_t size, std::int64_t seconds, long milliseconds,
                                      long pid) {
    Out out(buffer, size);
    // Fixed widths for seconds and milliseconds make name order follow time order, which
    // PendingReports sorts by.
    out.Text("crash-")
        .Number(seconds, 10)
        .Char('-')
        .Number(milliseconds, 3)
        .Char('-')
        .Number(pid)
        .Text(".txt");
    return out.length();
}

bool CrashReportText::IsReportName(std::string_view name) {
    // The length test runs first, so size() - 4 cannot wrap around, and it demands something
    // between prefix and suffix: "crash-.txt" is refused.
    return name.size() > 10 && name.substr(0, 6) == "crash-" && name.substr(name.size() - 4) == ".txt";
}

std::size_t CrashReportText::Header(char* buffer, std::size_t size, int signal, const char* version,
                                    std::int64_t seconds, long milliseconds, long pid, const void* address) {
    Out out(buffer, size);
    out.Text("Zintra crash report\n");
    out.Text("signal: ").Number(signal).Char(' ').Text(SignalName(signal)).Char('\n');
    out.Text("version: ").Text(version).Char('\n');
    out.Text("time: ");
    AppendUtc(out, seconds, milliseconds);
    out.Char('\n');
    out.Text("pid: ").Number(pid).Char('\n');
    out.Text("address: ").Hex(reinterpret_cast<std::uintptr_t>(address)).Char('\n');
    return out.length();
}

}  // namespace platform
