// Whole levels in the real binary: the autoplay bot wins the first three levels of zone 1 from the
// main menu and a handful of the hardest levels with only the pistol, spends a rifle's ammunition
// and grenades before going on with the pistol; a player who only stands and shoots is offered a
// revive, then loses for good.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GameTypes.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "e2e/LevelRun.h"
#include "platform/assets/ConfigRef.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

TEST(GameplayFlowTest, AutoplayWinsTheFirstThreeLevelsAndTheRecordAdvancesWithItsCoins) {
    TempDir dir;
    PrepareStore(dir, 0, 0);
    std::string script = std::string(kToFirstLevel) + "{\"click\": \"LevelItem_1_1\"}\n";
    for (int i = 0; i < 3; ++i) {
        script += kWinAndPressNext;
        if (i == 2)
            script += std::string(kPastAllyChoice) + kPastRecommendation;  // the fourth: a defence level
        script += kUntilPlaying;
    }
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
    const PlayerData fresh =
        PlayerData::GetDefaultPlayerData(*platform::ConfigRef<GameData>("config/GameData.json"));
    ASSERT_EQ(record.at("weapons").size(), fresh.weapons.size());
    for (std::size_t i = 0; i < fresh.weapons.size(); ++i)
        EXPECT_EQ(record.at("weapons")[i].at("bullets"), fresh.weapons[i].bullets)
            << EnumName(fresh.weapons[i].type);
}

// In the first zone from its fourth level the level button shows the weapon recommendation, which
// takes no energy; going on from it starts the level and takes the point.
TEST(GameplayFlowTest, TheWeaponRecommendationComesFirstAndContinueStartsTheLevel) {
    TempDir dir;
    PrepareStore(dir, 0, 5);
    const auto dump =
        Play(dir, std::string(kToFirstLevel) +
                      "{\"click\": \"LevelItem_1_6\"}\n"
                      "{\"waitUntil\": \"GlobalCanvas/WeaponRecommendationView\", \"timeout\": 5}\n"
                      "{\"wait\": 2}\n{\"dump\": \"asked.json\"}\n"
                      "{\"click\": \"NoButton\"}\n" +
                      kUntilPlaying + "{\"dump\": \"state.json\"}\n");
    const auto asked = nlohmann::json::parse(ReadWhole(dir.path() / "asked.json"));
    const auto& views = asked.at("activeViews");
    EXPECT_NE(std::find(views.begin(), views.end(), "WeaponRecommendationView"), views.end()) << views;
    EXPECT_EQ(asked.at("scene"), "Main Scene");
    EXPECT_EQ(asked.at("prefs").at("num_lives"), 8);
    EXPECT_EQ(dump.at("scene"), "Gameplay Scene");
    EXPECT_EQ(dump.at("prefs").at("num_lives"), 7);
    EXPECT_EQ(Record(dump).at("level"), 5);
}

TEST(GameplayFlowTest, FirstDeathOffersARevivePaidWithCoinsAndTheSecondEndsTheLevelPayingKills) {
    TempDir dir;
    // The heaviest simple-enemy level: they all hunt at once, a player who walks north shooting loses.
    PrepareStore(dir, 4, 18);
    const auto dump =
        Play(dir, std::string(kToFirstLevel) +
                      "{\"click\": \"LevelItem_5_19\"}\n"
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
    EXPECT_EQ(Record(dump).at("level"), 18);                     // a loss does not advance
    // The revive counted as the first loss of level 19, so this is the second: the lose-twice rule
    // fired and reset its keys.
    EXPECT_EQ(dump.at("prefs").at("LastLoseLevel"), 0);
    EXPECT_EQ(dump.at("prefs").at("IsPlayerLoseSameLevelTwice"), 0);
}

TEST(GameplayFlowTest, QuittingInTheMiddleOfALevelLeavesARecordThatLoads) {
    TempDir dir;
    PrepareStore(dir, 0, 0);
    Play(dir,
         std::string(kToFirstLevel) +
             "{\"click\": \"LevelItem_1_1\"}\n"
             "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 10}\n"
             "{\"wait\": 3}\n{\"dump\": \"state.json\"}\n{\"quit\": true}\n",
         {"--autoplay"});
    const auto next =
        Play(dir, "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"dump\": \"state.json\"}\n");
    EXPECT_FALSE(next.at("prefs").contains("PDATA_BACKUP"));
    const auto record = Record(next);
    EXPECT_EQ(record.at("zone"), 0);
    EXPECT_EQ(record.at("level"), 0);  // the level was not won
    EXPECT_EQ(record.at("weapons").size(), 7u);
    EXPECT_EQ(next.at("prefs").at("num_lives"), 7);  // the point spent on the start stays spent
}

// A broken asset that only the level needs: the level does not start, its energy point comes
// back, and the player is on the main menu with a message naming the file and the place in it.
TEST(GameplayFlowTest, ABrokenAssetOfTheLevelLeadsBackToTheMainMenuWithTheEnergyPointReturned) {
    const struct {
        const char* file;
        const char* jsonPointer;  // of the value broken, as the error names it
    } rows[] = {
        {"templates/enemies/Garoo.json", "/components/5/killReward"},
        {"animators/Enemy.json", "/layers/0/states/0/length"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        TempDir dir;
        PrepareStore(dir, 0, 0);
        const auto assets = dir.path() / "assets";
        std::filesystem::copy(ZINTRA_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        auto broken = nlohmann::json::parse(ReadWhole(assets / row.file));
        broken[nlohmann::json::json_pointer(row.jsonPointer)] = "broken";
        std::ofstream(assets / row.file) << broken.dump(1);
        ::setenv("ZINTRA_ASSETS", assets.c_str(), 1);
        const auto dump = Play(dir, std::string(kToFirstLevel) +
                                        "{\"click\": \"LevelItem_1_1\"}\n{\"wait\": 2}\n"
                                        "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
                                        "{\"dump\": \"state.json\", \"object\": "
                                        "\"GlobalCanvas/MessagePopupView/Background/Label\"}\n");
        ::unsetenv("ZINTRA_ASSETS");
        EXPECT_EQ(dump.at("scene"), "Main Scene");
        EXPECT_EQ(dump.at("prefs").at("num_lives"), 8);
        const std::string where = std::string(row.file) + ": " + row.jsonPointer;
        std::string shown;
        for (const auto& component : dump.at("object").at("components"))
            if (component.at("type") == "Text") shown = component.at("fields").at("text");
        EXPECT_EQ(shown.rfind("Could not load \"Gameplay Scene\":\n" + where + "\n", 0), 0u) << shown;
        const std::string log = ReadWhole(dir.path() / "data" / "state" / "zintra.log");
        EXPECT_NE(log.find("SceneLoader : could not load \"Gameplay Scene\": "), std::string::npos) << log;
        EXPECT_NE(log.find(where), std::string::npos) << log;
    }
}

// A few levels of the autoplay sweep (tools/autoplay_sweep.py plays all 100): each zone's last
// level and the first simple-enemy level with a Mutant_Cat (4-8), from a new record there, with only
// the pistol.
class AutoplayLevelTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(AutoplayLevelTest, WinsFromARecordAtTheLevelWithOnlyThePistol) {
    const auto [zone, level] = GetParam();
    TempDir dir;
    PrepareStore(dir, zone - 1, level - 1);
    const std::string item = "LevelItem_" + std::to_string(zone) + "_" + std::to_string(level);
    const auto dump = Play(dir,
                           std::string(kToFirstLevel) + "{\"click\": \"" + item + "\"}\n" +
                               (zone == 1 && level >= 4 ? kPastRecommendation : "") +
                               "{\"waitUntil\": [\"Canvas/LevelCompleteView/Panel/NextButton\", "
                               "\"Canvas/ReviveView\"], \"timeout\": 600}\n{\"dump\": \"state.json\"}\n",
                           {"--autoplay"});
    EXPECT_NE(std::find(dump.at("activeViews").begin(), dump.at("activeViews").end(), "LevelCompleteView"),
              dump.at("activeViews").end())
        << "level " << zone << "-" << level << " lost: " << dump.at("activeViews");
}

INSTANTIATE_TEST_SUITE_P(Sweep, AutoplayLevelTest,
                         ::testing::Values(std::pair{1, 20}, std::pair{2, 20}, std::pair{3, 20},
                                           std::pair{4, 8}, std::pair{4, 20}, std::pair{5, 20}));

TEST(GameplayFlowTest, AutoplayEmptiesTheAk47ThenFinishesWithThePistolAndThrowsGrenadesAtGroups) {
    TempDir dir;
    PrepareStore(dir, 4, 19, [](PlayerData& record) {
        record.weapons[static_cast<std::size_t>(WeaponType::Ak47)].isUnlocked = true;
        record.lastSelectedWeapon = WeaponType::Ak47;
        record.extraWeapons[static_cast<std::size_t>(ExtraWeaponType::Grenade)].isUnlocked = true;
        record.extraWeapons[static_cast<std::size_t>(ExtraWeaponType::Grenade)].count = 3;
    });
    const auto dump = Play(dir,
                           std::string(kToFirstLevel) + "{\"click\": \"LevelItem_5_20\"}\n" +
                               "{\"waitUntil\": \"Canvas/LevelCompleteView/Panel/NextButton\", "
                               "\"timeout\": 600}\n{\"dump\": \"state.json\"}\n",
                           {"--autoplay"});
    const auto record = Record(dump);
    // The bot takes the pistol only when the AK-47 runs dry; clips it picks up afterwards may put
    // a few rounds back, but never the stored 60.
    EXPECT_EQ(record.at("lastSelectedWeapon"), 0);
    EXPECT_LT(record.at("weapons").at(2).at("bullets"), 60);
    EXPECT_LT(record.at("extraWeapons").at(0).at("count"), 3);
}

}  // namespace
}  // namespace zintra_test
