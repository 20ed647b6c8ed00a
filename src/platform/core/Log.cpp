/*
 * Filters log lines by a switch and a level, then hands those that pass to an spdlog logger and to
 * registered sinks. All state sits in one process-wide State: the switch, level and sink count are
 * atomics that can be read without locking, and the rest is guarded by a mutex. That mutex is not
 * recursive, so the code releases it before it writes a line or calls a sink. Logging works before
 * Init, because a stderr logger is made on first use.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <iostream>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/PrivateFiles.h"

namespace platform {
namespace {

// Keeps a few runs of history without letting the file grow without bound.
constexpr std::size_t kMaxFileBytes = 5 * 1024 * 1024;
// Counts rotated files beside the live one: 3 files of 5 MiB, so about 15 MiB on disk at most.
constexpr std::size_t kKeptFiles = 2;
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

struct State {
    std::atomic<bool> enabled{true};
    std::atomic<Log::Level> level{Log::Level::Info};
    // Mirrors sinks.size(), so that CallSinks can skip the lock when there are no sinks.
    std::atomic<int> sinkCount{0};
    std::mutex mutex;  // guards everything below
    // Null until the first line is written or Init or Shutdown runs.
    std::shared_ptr<spdlog::logger> logger;
    std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
    Log::SinkId nextSinkId = 1;
    // Gains one entry per distinct key and is never emptied, so keys should come from a limited
    // set.
    std::set<std::string, std::less<>> onceKeys;
};

// Never destroyed: code running in static destructors may still log.
State& GetState() {
    static State* state = new State;
    return *state;
}

std::shared_ptr<spdlog::logger> MakeLogger(std::vector<spdlog::sink_ptr> sinks) {
    auto logger = std::make_shared<spdlog::logger>("zintra", sinks.begin(), sinks.end());
    logger->set_pattern(kPattern);
    logger->set_level(spdlog::level::trace);  // filtering happens in Log itself
    // Flushing each info line keeps the file complete up to a crash; trace and debug stay buffered.
    logger->flush_on(spdlog::level::info);
    return logger;
}

// The log may name the player's files and settings: it is the user's alone (0600) whatever the
// umask, the files rotated out of it included.
std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> MakeFileSink(const std::filesystem::path& logFile) {
    // Rotated files left by an earlier run are renamed but not reopened, so the open handler would
    // miss them. For "game.log" the loop covers "game.1.log" and "game.2.log"; the live file is
    // left to the handler.
    for (std::size_t i = 1; i <= kKeptFiles; ++i)
        PrivateFiles::Tighten(spdlog::sinks::rotating_file_sink_mt::calc_filename(logFile.string(), i));
    spdlog::file_event_handlers events;
    // Runs at every open, including the one after a rotation, since each rotation starts a new
    // file.
    events.before_open = [](const spdlog::filename_t& file) {
        PrivateFiles::Create(file);
        PrivateFiles::Tighten(file);
    };
    // The false argument turns off rotation at startup, so a new run appends to the existing file.
    return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(logFile.string(), kMaxFileBytes, kKeptFiles,
                                                                  false, events);
}

std::shared_ptr<spdlog::logger> MakeStderrLogger() {
    return MakeLogger({std::make_shared<spdlog::sinks::stderr_color_sink_mt>()});
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Trace:
            return spdlog::level::trace;
        case Log::Level::Debug:
            return spdlog::level::debug;
        case Log::Level::Info:
            return spdlog::level::info;
        case Log::Level::Warn:
            return spdlog::level::warn;
        case Log::Level::Error:
            return spdlog::level::err;
        case Log::Level::Off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

// Returns a shared_ptr copy, which keeps the logger alive for a write in progress even if Init or
// Shutdown replaces it meanwhile.
std::shared_ptr<spdlog::logger> CurrentLogger(State& state) {
    std::lock_guard lock(state.mutex);
    if (!state.logger) state.logger = MakeStderrLogger();
    return state.logger;
}

// Sinks are called outside the lock so that a sink may itself log or remove sinks.
void CallSinks(State& state, Log::Level level, std::string_view message) {
    if (state.sinkCount.load(std::memory_order_relaxed) == 0) return;
    // Working on a copy means that a sink removed from another thread may still receive a line
    // already under way, so what it captures must outlive that call.
    std::vector<Log::Sink> copy;
    {
        std::lock_guard lock(state.mutex);
        for (auto& [id, sink] : state.sinks) copy.push_back(sink);
    }
    for (auto& sink : copy) sink(level, message);
}

}  // namespace

bool Log::Init(const std::filesystem::path& logFile, Level level) {
    State& state = GetState();
    SetLevel(level);
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::string failure;
    // The file sink opens its file in the constructor and throws on failure; the logger is then
    // built with stderr alone.
    try {
        sinks.push_back(MakeFileSink(logFile));
    } catch (const spdlog::spdlog_ex& e) {
        failure = e.what();
    }
    {
        std::lock_guard lock(state.mutex);
        state.logger = MakeLogger(std::move(sinks));
    }
    // Must come after the lock is released, because Error ends in CurrentLogger, which takes the
    // same mutex and would deadlock. By now the new logger is in place to carry the message.
    if (!failure.empty()) Error("Log : could not open log file '", logFile.string(), "': ", failure);
    return failure.empty();
}

void Log::Shutdown() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Trace and debug lines may still be buffered, as only info and above flush by themselves.
    if (state.logger) state.logger->flush();
    state.logger = MakeStderrLogger();
}

void Log::SetEnabled(bool enabled) {
    GetState().enabled = enabled;
}
bool Log::IsEnabled() {
    return GetState().enabled;
}
void Log::SetLevel(Level level) {
    GetState().level = level;
}
Log::Level Log::GetLevel() {
    return GetState().level;
}

bool Log::ShouldLog(Level level) {
    const State& state = GetState();
    // Relies on the enum running from Trace up to Off: at level Warn, Info is refused and Error
    // passes. Off is only a threshold, so it needs its own test; otherwise a line at Off would
    // pass with the level at Off.
    return level != Level::Off && state.enabled.load(std::memory_order_relaxed) &&
           level >= state.level.load(std::memory_order_relaxed);
}

std::optional<Log::Level> Log::ParseLevel(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Comparing with LevelName keeps the spellings in one place. "WARN" gives Warn, while
    // "warning" matches nothing and gives nullopt.
    for (Level level : {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error, Level::Off}) {
        if (lower == LevelName(level)) return level;
    }
    return std::nullopt;
}

std::string_view Log::LevelName(Level level) {
    switch (level) {
        case Level::Trace:
            return "trace";
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warn:
            return "warn";
        case Level::Error:
            return "error";
        case Level::Off:
            return "off";
    }
    return "info";
}

void Log::Write(Level level, std::string_view message) {
    if (!ShouldLog(level)) return;
    State& state = GetState();
    // The message goes in as an argument and not as the format string, so braces in it are printed
    // as they are.
    CurrentLogger(state)->log(ToSpdlog(level), "{}", message);
    CallSinks(state, level, message);
}

void Log::WarnOnce(std::string_view key, std::string_view message) {
    State& state = GetState();
    {
        std::lock_guard lock(state.mutex);
        // The key counts as used even if the switch or level then drops the line. The block ends
        // before Write, which locks the same mutex.
        if (!state.onceKeys.emplace(key).second) return;
    }
    Write(Level::Warn, message);
}

Log::SinkId Log::AddSink(Sink sink) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Ids only count up, so a removed sink's id is not handed out again.
    SinkId id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    state.sinkCount = static_cast<int>(state.sinks.size());
    return id;
}

void Log::RemoveSink(SinkId id) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // An unknown id removes nothing.
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
    state.sinkCount = static_cast<int>(state.sinks.size());
}

}  // namespace platform
