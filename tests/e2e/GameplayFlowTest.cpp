// Whole levels in the real binary: the autoplay bot wins the first three levels of zone 1 from the
// main menu, and a player who only stands and shoots is offered a revive, then loses for good.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/GameData.h"
#include "core/GameTypes.h"
#include "core/PlayerData.h"
#include "e2e/ZintraProcess.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ConfigRef.h"
#include "platform/assets/RecordJson.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

// A player past the tutorial at the given zone and level (indices), with full energy.
void PrepareStore(const TempDir& dir, int zone, int level) {
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    platform::ConfigRef<GameData> game("config/GameData.json");
    PlayerData record = PlayerData::GetDefaultPlayerData(*game);
    record.zone = zone;
    record.level = level;
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::SetString("PDATA", platform::ToJsonText(record));
    platform::PlayerPrefs::Close();
}

nlohmann::json Play(const TempDir& dir, const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(dir.path() / "script.txt") << script;
    std::vector<std::string> args{"--headless", "--seed", "7", "--data-dir", (dir.path() / "data").string(),
                                  "--script", "script.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    ::setenv("ZINTRA_AD_FILL_RATE", "0", 1);  // no interstitial between the levels
    const ProcessResult run = RunZintra(args, dir.path());
    ::unsetenv("ZINTRA_AD_FILL_RATE");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));
}

nlohmann::json Record(const nlohmann::json& dump) {
    return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>());
}

const char* kToFirstLevel =
    "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
    "{\"click\": \"StartButton\"}\n{\"wait\": 1}\n";
const char* kWinAndNext =
    "{\"waitUntil\": \"Canvas/LevelCompleteView/Panel/NextButton\", \"timeout\": 300}\n{\"wait\": 4}\n"
    "{\"click\": \"Canvas/LevelCompleteView/Panel/NextButton\"}\n"
    "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 20}\n";

TEST(GameplayFlowTest, AutoplayWinsTheFirstThreeLevelsAndTheRecordAdvancesWithItsCoins) {
    TempDir dir;
    PrepareStore(dir, 0, 0);
    std::string script = std::string(kToFirstLevel) + "{\"click\": \"LevelItem_1_1\"}\n";
    for (int i = 0; i < 3; ++i) script += kWinAndNext;
    script += "{\"dump\": \"state.json\"}\n";
    const auto dump = Play(dir, script, {"--autoplay"});
    const auto record = Record(dump);
    EXPECT_EQ(record.at("zone"), 0);
    EXPECT_EQ(record.at("level"), 3);
    // Level rewards of the first three levels alone are more than 150 coins, kills come on top.
    EXPECT_GT(record.at("coin").get<int>(), 200 + 150);
    EXPECT_EQ(dump.at("prefs").at("num_lives"), 8 - 4);  // three wins and the fourth level started
    EXPECT_EQ(dump.at("scene"), "Gameplay Scene");
    // Won with the pistol alone: the guns not bought yet keep every starting round.
    const PlayerData fresh = PlayerData::GetDefaultPlayerData(*platform::ConfigRef<GameData>("config/GameData.json"));
    ASSERT_EQ(record.at("weapons").size(), fresh.weapons.size());
    for (std::size_t i = 0; i < fresh.weapons.size(); ++i)
        EXPECT_EQ(record.at("weapons")[i].at("bullets"), fresh.weapons[i].bullets) << EnumName(fresh.weapons[i].type);
}

TEST(GameplayFlowTest, FirstDeathOffersARevivePaidWithCoinsAndTheSecondEndsTheLevelPayingKills) {
    TempDir dir;
    PrepareStore(dir, 4, 19);  // the last level: many enemies, a player who walks north shooting loses
    const auto dump = Play(dir, std::string(kToFirstLevel) +
                                    "{\"click\": \"LevelItem_5_20\"}\n"
                                    "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 10}\n"
                                    "{\"aim\": [0.01, 1]}\n{\"move\": [0.15, 1]}\n"
                                    "{\"waitUntil\": \"Canvas/ReviveView/Panel/CoinButton\", \"timeout\": 300}\n"
                                    "{\"wait\": 0.5}\n{\"dump\": \"revive.json\"}\n"
                                    "{\"click\": \"Canvas/ReviveView/Panel/CoinButton\"}\n"
                                    "{\"move\": [-0.2, -1]}\n{\"aim\": [-0.01, -1]}\n"
                                    "{\"waitUntil\": \"Canvas/GameoverView/Panel/RetryButton\", \"timeout\": 300}\n"
                                    "{\"wait\": 4}\n"
                                    "{\"dump\": \"state.json\", \"object\": "
                                    "\"Canvas/GameoverView/Panel/EnemyKillRewardRow/EnemyKillReward\"}\n");
    const auto revive = nlohmann::json::parse(ReadWhole(dir.path() / "revive.json"));
    EXPECT_EQ(Record(revive).at("coin"), 200);
    int killReward = -1;
    for (const auto& c : dump.at("object").at("components"))
        if (c.at("type") == "Text") killReward = std::stoi(c.at("fields").at("text").get<std::string>());
    ASSERT_GE(killReward, 0);
    EXPECT_EQ(Record(dump).at("coin"), 200 - 100 + killReward);  // the revive's price, then the kills
    EXPECT_EQ(Record(dump).at("level"), 19);                     // a loss does not advance
    // The revive counted as the first loss of level 20, so this is the second: the lose-twice rule
    // fired and reset its keys.
    EXPECT_EQ(dump.at("prefs").at("LastLoseLevel"), 0);
    EXPECT_EQ(dump.at("prefs").at("IsPlayerLoseSameLevelTwice"), 0);
}

TEST(GameplayFlowTest, QuittingInTheMiddleOfALevelLeavesARecordThatLoads) {
    TempDir dir;
    PrepareStore(dir, 0, 0);
    Play(dir, std::string(kToFirstLevel) + "{\"click\": \"LevelItem_1_1\"}\n"
                                        "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 10}\n"
                                        "{\"wait\": 3}\n{\"dump\": \"state.json\"}\n{\"quit\": true}\n",
         {"--autoplay"});
    const auto next = Play(dir, "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"dump\": \"state.json\"}\n");
    EXPECT_FALSE(next.at("prefs").contains("PDATA_BACKUP"));
    const auto record = Record(next);
    EXPECT_EQ(record.at("zone"), 0);
    EXPECT_EQ(record.at("level"), 0);  // the level was not won
    EXPECT_EQ(record.at("weapons").size(), 7u);
    EXPECT_EQ(next.at("prefs").at("num_lives"), 7);  // the point spent on the start stays spent
}

}  // namespace
}  // namespace zintra_test
