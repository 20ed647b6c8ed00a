/*
 * Builds JSON lines for session, design and progression records and queues them on the shared
 * analytics writer. Each public event call takes the current time, has a line function format the
 * record and passes the result to Queue. The line functions depend on their arguments alone, while
 * the calls share one flag that tells whether a session has started. That flag only decides about
 * a warning and never holds an event back.
 */
#include "platform/services/GameAnalyticsService.h"

#include <atomic>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/AnalyticsJson.h"
#include "platform/services/AnalyticsWriter.h"

#ifndef ZINTRA_VERSION
// Used when the build defines no version; session records then carry "unknown" as their build.
#define ZINTRA_VERSION "unknown"
#endif

namespace platform {
namespace {

std::atomic<bool> gInitialized{false};

void Queue(std::string line) {
    AnalyticsWriter::Shared().Append(GameAnalyticsService::kFileName, std::move(line));
}

void WarnIfNotStarted() {
    // Relaxed order is enough because no other data is read on the strength of this flag.
    if (!gInitialized.load(std::memory_order_relaxed))
        Log::WarnOnce("GameAnalyticsService.init", "GameAnalyticsService : event sent before Initialize");
}

// Returns an object that is still open: the caller must append its own fields, each with a leading
// comma, and the closing brace.
std::string Begin(std::string_view time, std::string_view category) {
    std::string line;
    line.reserve(112);
    line += "{\"time\":";
    AppendJsonString(line, time);
    line += ",\"category\":";
    AppendJsonString(line, category);
    return line;
}

}  // namespace

void GameAnalyticsService::Initialize() {
    // Nothing checks the old value, so a second call queues another session record.
    gInitialized = true;
    Queue(SessionLine(UtcTimestampNow(), ZINTRA_VERSION));
}

bool GameAnalyticsService::IsInitialized() {
    return gInitialized;
}

void GameAnalyticsService::Reset() {
    // Clears the flag only; lines already queued stay queued, and the next event can warn again
    // until Initialize runs.
    gInitialized = false;
}

void GameAnalyticsService::NewDesignEvent(std::string_view eventId) {
    WarnIfNotStarted();
    Queue(DesignLine(UtcTimestampNow(), eventId));
}

void GameAnalyticsService::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                               std::string_view progression02) {
    WarnIfNotStarted();
    Queue(ProgressionLine(UtcTimestampNow(), status, progression01, progression02));
}

const char* GameAnalyticsService::StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Fail:
            return "Fail";
        case ProgressionStatus::Complete:
            return "Complete";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

std::string GameAnalyticsService::SessionLine(std::string_view time, std::string_view build) {
    std::string line = Begin(time, "session_start");
    line += ",\"build\":";
    AppendJsonString(line, build);
    line += '}';
    return line;
}

std::string GameAnalyticsService::DesignLine(std::string_view time, std::string_view eventId) {
    std::string line = Begin(time, "design");
    line += ",\"event_id\":";
    AppendJsonString(line, eventId);
    line += '}';
    return line;
}

std::string GameAnalyticsService::ProgressionLine(std::string_view time, ProgressionStatus status,
                                                  std::string_view progression01,
                                                  std::string_view progression02) {
    // The event id joins status and progressions the way the design paths are joined.
    std::string id = StatusName(status);
    // Start with "1" and "3" gives "Start:1:3"; an empty second text still leaves its colon, as in
    // "Start:1:".
    id.append(":").append(progression01).append(":").append(progression02);
    std::string line = Begin(time, "progression");
    line += ",\"event_id\":";
    AppendJsonString(line, id);
    line += ",\"status\":";
    AppendJsonString(line, StatusName(status));
    line += ",\"progression01\":";
    AppendJsonString(line, progression01);
    line += ",\"progression02\":";
    AppendJsonString(line, progression02);
    line += '}';
    return line;
}

}  // namespace platform
