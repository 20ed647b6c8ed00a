#pragma once
// Playing levels in the real binary from a prepared record: the store a test starts from, one run
// of a script, and the script steps most level runs share.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "e2e/ZintraProcess.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ConfigRef.h"
#include "platform/assets/RecordJson.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {

// A player past the tutorial at the given zone and level (indices), with full energy; `edit`
// changes the new player's record further (more guns, grenades).
inline void PrepareStore(const TempDir& dir, int zone, int level,
                         const std::function<void(PlayerData&)>& edit = {}) {
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    platform::ConfigRef<GameData> game("config/GameData.json");
    PlayerData record = PlayerData::GetDefaultPlayerData(*game);
    record.zone = zone;
    record.level = level;
    if (edit) edit(record);
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    // Past the level's own tutorials and the level selection's, so no overlay waits for a tap in
    // the middle of a run or stands over the level buttons.
    for (const char* key : {"GameplayHealthBar", "WeaponWheelTutorial", "RescueTakeHome",
                            "LevelCompleteRewards", "LevelSelection", "DefenceLevels", "RescueLevels"})
        platform::PlayerPrefs::SetInt(key, 0);
    platform::PlayerPrefs::SetString("PDATA", platform::ToJsonText(record));
    platform::PlayerPrefs::Close();
}

inline nlohmann::json Play(const TempDir& dir, const std::string& script,
                           std::vector<std::string> extra = {}) {
    std::ofstream(dir.path() / "script.txt") << script;
    std::vector<std::string> args{
        "--headless", "--seed", "7", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    ::setenv("ZINTRA_AD_FILL_RATE", "0", 1);  // no interstitial between the levels
    const ProcessResult run = RunZintra(args, dir.path());
    ::unsetenv("ZINTRA_AD_FILL_RATE");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));
}

inline nlohmann::json Record(const nlohmann::json& dump) {
    return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>());
}

inline const char* kToFirstLevel =
    "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
    "{\"click\": \"StartButton\"}\n{\"wait\": 1}\n";
inline const char* kWinAndPressNext =
    "{\"waitUntil\": \"Canvas/LevelCompleteView/Panel/NextButton\", \"timeout\": 300}\n{\"wait\": 4}\n"
    "{\"click\": \"Canvas/LevelCompleteView/Panel/NextButton\"}\n";
inline const char* kUntilPlaying = "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 20}\n";
// The ally choice before a defence level (always after a win's next button): its OK button.
inline const char* kPastAllyChoice =
    "{\"waitUntil\": \"GlobalCanvas/NpcComfirmationView\", \"timeout\": 10}\n{\"wait\": 0.5}\n"
    "{\"click\": \"GlobalCanvas/NpcComfirmationView/Panel/OkButtono\"}\n";
// The weapon recommendation before a first-zone level from the fourth on: its continue button.
inline const char* kPastRecommendation =
    "{\"waitUntil\": \"GlobalCanvas/WeaponRecommendationView\", \"timeout\": 10}\n{\"wait\": 0.5}\n"
    "{\"click\": \"NoButton\"}\n";

}  // namespace zintra_test
