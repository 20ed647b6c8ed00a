#pragma once
// The local game-analytics service: a session start on Initialize, design events named by a
// colon-separated path ("RewardedAd:FreeCoin:Click") and level progression events, each appended as
// one JSON line to analytics_game.jsonl in the state folder.
#include <string>
#include <string_view>

namespace platform {

enum class ProgressionStatus { Start, Fail, Complete };

class GameAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics_game.jsonl";

    // Starts a session: records the build version. Events sent before it are still recorded, with
    // one warning, so a wrongly ordered start-up loses nothing.
    static void Initialize();
    static bool IsInitialized();
    // Forgets the session (tests; a new run).
    static void Reset();

    static void NewDesignEvent(std::string_view eventId);
    // The progression texts are the level's identity, e.g. zone "1" and level "3".
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02);

    static const char* StatusName(ProgressionStatus status);
    // The record lines the calls above queue (without the newline), given their time stamp.
    static std::string SessionLine(std::string_view time, std::string_view build);
    static std::string DesignLine(std::string_view time, std::string_view eventId);
    static std::string ProgressionLine(std::string_view time, ProgressionStatus status,
                                       std::string_view progression01, std::string_view progression02);
};

}  // namespace platform
