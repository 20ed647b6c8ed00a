#pragma once
// Text of a crash report, built without allocation, locks or stdio so that a signal handler may use
// it: every function writes into the caller's buffer and always terminates it.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

class CrashReportText {
public:
    // "SIGSEGV", "SIGABRT", ...; "signal" for others.
    static const char* SignalName(int signal);
    // "2024-05-01T12:34:56.789Z" from seconds and milliseconds since the epoch.
    static std::size_t UtcTime(char* out, std::size_t size, std::int64_t seconds, long milliseconds);
    // "crash-<seconds>-<millis>-<pid>.txt"
    static std::size_t FileName(char* out, std::size_t size, std::int64_t seconds, long milliseconds,
                                long pid);
    static bool IsReportName(std::string_view name);
    // The lines before the backtrace: title, signal, version, time, pid and faulting address.
    static std::size_t Header(char* out, std::size_t size, int signal, const char* version,
                              std::int64_t seconds, long milliseconds, long pid, const void* address);
};

}  // namespace platform
