// The real binary playing with --autoplay is killed with SIGKILL at random moments, again and again
// on one data folder: every time the store passes its integrity check, the record reads, and
// progress and coins never go backwards (the runs open neither the shop nor the revive offer, so
// nothing is spent). ZINTRA_KILLS sets how many kills (8 by default), ZINTRA_KILL_SEED the moments.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/StoreFile.h"
#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"
#include "ui/gameplay/WeaponRecommendationView.h"

namespace zintra_test {
namespace {

namespace fs = std::filesystem;

constexpr int kLevelsPerRun = 6;
const char* kLevelEnd =
    R"({"waitUntil": ["Canvas/LevelCompleteView/Panel/NextButton", "Canvas/ReviveView", "Canvas/GameoverView"],)"
    R"( "timeout": 900})"
    "\n";

struct Standing {
    int zone = 0, level = 0, coin = 0;
    int allies = 0;  // owned; a defence level started from the list asks how many to bring
    bool operator<(const Standing& other) const {
        return zone != other.zone ? zone < other.zone : level < other.level;
    }
};

int EnvNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// The levels of each zone, as the level table lists them.
std::vector<int> LevelCounts() {
    std::ifstream in(fs::path(ZINTRA_SOURCE_ASSETS) / "config" / "LevelData.json");
    const auto table = nlohmann::json::parse(in);
    std::vector<int> counts;
    for (const auto& zone : table.at("_zoneDataConfigs"))
        counts.push_back(static_cast<int>(zone.at("_levelDataConfigs").size()));
    return counts;
}

// Whether the level (indices) is a defence level: only those have a build time.
bool IsDefenceLevel(int zone, int level) {
    static const nlohmann::json table = [] {
        std::ifstream in(fs::path(ZINTRA_SOURCE_ASSETS) / "config" / "LevelData.json");
        return nlohmann::json::parse(in);
    }();
    const auto& record = table.at("_zoneDataConfigs").at(zone).at("_levelDataConfigs").at(level);
    return record.value("defenceStructureBuildTime", 0.0) > 0;
}

// From the main menu into the player's current level, then on through `levels` levels (past the
// ally choice into a defence level and the weapon recommendation where they come first).
std::string Script(Standing at, int levels, const std::vector<int>& counts) {
    std::string script = R"({"waitUntil": "StartButton", "timeout": 20})"
                         "\n"
                         R"({"wait": 1.5})"
                         "\n"
                         R"({"click": "StartButton"})"
                         "\n"
                         R"({"wait": 1})"
                         "\n";
    script += R"({"click": "LevelItem_)";
    script += std::to_string(at.zone + 1);
    script += "_";
    script += std::to_string(at.level + 1);
    script += "\"}\n";
    for (int i = 0; i < levels && at.zone < static_cast<int>(counts.size()); ++i) {
        if (i > 0)
            script += R"({"click": "Canvas/LevelCompleteView/Panel/NextButton"})"
                      "\n";
        if ((i > 0 || at.allies > 0) && IsDefenceLevel(at.zone, at.level))
            script += R"({"waitUntil": "GlobalCanvas/NpcComfirmationView", "timeout": 10})"
                      "\n"
                      R"({"wait": 0.5})"
                      "\n"
                      R"({"click": "GlobalCanvas/NpcComfirmationView/Panel/OkButtono"})"
                      "\n";
        if (WeaponRecommendationView::IsRecommendationLevel(at.zone, at.level))
            script += R"({"waitUntil": "GlobalCanvas/WeaponRecommendationView", "timeout": 10})"
                      "\n"
                      R"({"wait": 0.5})"
                      "\n"
                      R"({"click": "NoButton"})"
                      "\n";
        script += R"({"waitUntil": "Canvas/GameplayView", "timeout": 30})"
                  "\n";
        script += kLevelEnd;
        if (++at.level == counts[at.zone]) at = {at.zone + 1, 0, at.coin};
    }
    return script;
}

// The record as the store holds it, failing the test where it does not read.
Standing ReadStanding(const fs::path& store) {
    Standing standing;
    const std::optional<std::string> text = StoredText(store, "PDATA");
    if (!text) return standing;  // not made yet: a new player
    const auto record = nlohmann::json::parse(*text, nullptr, false);
    EXPECT_TRUE(record.is_object()) << "PDATA does not read: " << *text;
    if (!record.is_object()) return standing;
    standing.zone = record.value("zone", -1);
    standing.level = record.value("level", -1);
    standing.coin = record.value("coin", -1);
    for (const auto& item : record.value("extraWeapons", nlohmann::json::array()))
        if (item.value("type", -1) == 1) standing.allies = item.value("count", 0);  // NpcCharacter
    return standing;
}

// A full stock of lives (the game refills a missing count), so every run can start its levels.
void RefillLives(const fs::path& data) {
    platform::RunSql(data / "prefs.sqlite3", "DELETE FROM prefs WHERE key = 'num_lives'");
}

std::vector<std::string> Command(const fs::path& data) {
    return {ZINTRA_BINARY, "--headless",  "--autoplay", "--seed",    "7",
            "--data-dir",  data.string(), "--script",   "script.txt"};
}

TEST(KillTest, KilledAtRandomMomentsTheStoreStaysWholeAndNothingGoesBackwards) {
    const int kills = EnvNumber("ZINTRA_KILLS", 8);
    const unsigned seed =
        static_cast<unsigned>(EnvNumber("ZINTRA_KILL_SEED", static_cast<int>(std::random_device()())));
    std::mt19937 random(seed);
    // Headless play runs far faster than real time: a level lasts well under a second.
    std::uniform_int_distribution<int> moment(50, 2500);
    SCOPED_TRACE("ZINTRA_KILL_SEED=" + std::to_string(seed));
    ::setenv("ZINTRA_AD_FILL_RATE", "0", 1);  // no ad between levels to wait for

    TempDir dir;
    const std::vector<int> counts = LevelCounts();
    const int lastZone = static_cast<int>(counts.size()) - 1;
    fs::path data;
    Standing before, start;
    int players = 0;
    // A new player in a folder of its own; long runs get through every level, and begin again.
    const auto newPlayer = [&] {
        data = dir.path() / ("data" + std::to_string(++players));
        MakeStore(data / "prefs.sqlite3", R"({"zone":0,"level":0,"coin":200})");
        start = before = ReadStanding(data / "prefs.sqlite3");
    };
    newPlayer();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        if (before.zone == lastZone) newPlayer();
        std::ofstream(dir.path() / "script.txt") << Script(before, kLevelsPerRun, counts);
        RefillLives(data);
        ZintraProcess game(Command(data), dir.path());
        const int after = moment(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        game.Signal(SIGKILL);
        game.Wait();
        ASSERT_EQ(IntegrityCheck(data / "prefs.sqlite3"), "ok") << "killed after " << after << " ms";
        const Standing now = ReadStanding(data / "prefs.sqlite3");
        EXPECT_FALSE(now < before) << "progress went back from " << before.zone << "/" << before.level
                                   << " to " << now.zone << "/" << now.level << " (killed after " << after
                                   << " ms)";
        EXPECT_GE(now.coin, before.coin) << "killed after " << after << " ms";
        if (HasFailure()) return;
        before = now;
    }
    if (before.zone == lastZone) newPlayer();
    // The store still takes progress: one more level, played to its end.
    std::ofstream(dir.path() / "script.txt") << Script(before, 1, counts) << "{\"quit\": true}\n";
    RefillLives(data);
    const ProcessResult last = ZintraProcess(Command(data), dir.path()).Wait();
    EXPECT_EQ(last.exitCode, 0) << last.err;
    const Standing end = ReadStanding(data / "prefs.sqlite3");
    EXPECT_TRUE(start < end) << "no level was ever won";
    EXPECT_GE(end.coin, before.coin);
    std::cout << "KillTest: " << kills << " kills over " << players << " player(s); the last from zone "
              << start.zone + 1 << " level " << start.level + 1 << " to zone " << end.zone + 1 << " level "
              << end.level + 1 << ", coins " << start.coin << " to " << end.coin << "\n";
}

}  // namespace
}  // namespace zintra_test
