#pragma once
// Engine log. Writes to stderr and, after Init, also to a log file. The logging library stays inside
// Log.cpp so that no game header pulls in a third-party header.
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

class Log {
public:
    enum class Level { Trace, Debug, Info, Warn, Error, Off };
    using Sink = std::function<void(Level, std::string_view)>;
    using SinkId = int;

    // Adds the log file (parent folders are the caller's job). A file that cannot be opened is
    // reported on stderr and logging goes on to stderr alone; returns whether the file is in use.
    static bool Init(const std::filesystem::path& logFile, Level level = Level::Info);
    // Back to stderr only (closes the log file).
    static void Shutdown();

    // Global switch over all output, sinks included.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetLevel(Level level);
    static Level GetLevel();
    // Whether a line at `level` would be written now; lets callers skip building costly messages.
    static bool ShouldLog(Level level);
    // Parses a --log-level value (trace, debug, info, warn, error, off; any letter case).
    static std::optional<Level> ParseLevel(std::string_view text);
    static std::string_view LevelName(Level level);

    static void Write(Level level, std::string_view message);
    // A warning logged at most once per process for a given key (e.g. one per unknown field).
    static void WarnOnce(std::string_view key, std::string_view message);

    // Each argument is streamed with operator<<, so callers need no formatting library.
    template <typename... Args> static void Trace(const Args&... args) { Emit(Level::Trace, args...); }
    template <typename... Args> static void Debug(const Args&... args) { Emit(Level::Debug, args...); }
    template <typename... Args> static void Info(const Args&... args) { Emit(Level::Info, args...); }
    template <typename... Args> static void Warn(const Args&... args) { Emit(Level::Warn, args...); }
    template <typename... Args> static void Error(const Args&... args) { Emit(Level::Error, args...); }

    // Extra receivers of every line that passes the switch and the level (tests capture with them).
    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);

    template <typename... Args> static std::string Concat(const Args&... args) {
        if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<const Args&, std::string_view> && ...)) {
            return std::string(std::string_view(args...));
        } else {
            std::ostringstream out;
            (out << ... << args);
            return out.str();
        }
    }

private:
    template <typename... Args> static void Emit(Level level, const Args&... args) {
        if (ShouldLog(level)) Write(level, Concat(args...));
    }
};

}  // namespace platform
