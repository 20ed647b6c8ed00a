// Creature levels in the real binary: the autoplay bot wins a behaviour level of each zone from a
// record there, and a creature's introduction shows the first time it comes near and never again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

#include "e2e/LevelRun.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

const char* kWin = "Canvas/LevelCompleteView/Panel/NextButton";

std::string LevelItem(int zone, int level) {
    std::string item = "LevelItem_";
    item += std::to_string(zone);
    item += "_";
    item += std::to_string(level);
    return item;
}

// The creature variants the level's behaviour half spawns; empty for a simple-enemy level.
std::set<std::string> CreaturesOf(int zone, int level) {
    char name[64];
    std::snprintf(name, sizeof name, "templates/levels/Zone_%d/Level_%02d.json", zone, level);
    const auto level_template =
        nlohmann::json::parse(ReadWhole(std::filesystem::path(ZINTRA_SOURCE_ASSETS) / name));
    std::set<std::string> variants;
    for (const auto& component : level_template.at("components"))
        if (component.at("type") == "BaseBehaviourLevel")
            for (const auto& entry : component.at("data").at("allClassEnemies"))
                variants.insert(entry.at("type"));
    return variants;
}

std::string ToLevel(int zone, int level) {
    return std::string(kToFirstLevel) + "{\"click\": \"" + LevelItem(zone, level) + "\"}\n" +
           (zone == 1 && level >= 4 ? kPastRecommendation : "") + kUntilPlaying;
}

bool Shows(const nlohmann::json& dump, const std::string& view) {
    const auto& views = dump.at("activeViews");
    return std::find(views.begin(), views.end(), view) != views.end();
}

// Per zone: a level where a new creature joins (Garoo, the bomber, Horror2, Bull3), and zone 5's
// heaviest (40 creatures).
class BehaviourLevelTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BehaviourLevelTest, AutoplayWinsItFromARecordThereWithOnlyThePistol) {
    const auto [zone, level] = GetParam();
    const std::set<std::string> creatures = CreaturesOf(zone, level);
    ASSERT_FALSE(creatures.empty()) << "level " << zone << "-" << level << " has no creatures";
    TempDir dir;
    PrepareStore(dir, zone - 1, level - 1);
    const std::string script = ToLevel(zone, level) + "{\"waitUntil\": [\"" + kWin +
                               "\", \"Canvas/ReviveView\"], \"timeout\": 600}\n{\"dump\": \"state.json\"}\n";
    const auto dump = Play(dir, script, {"--autoplay"});
    ASSERT_TRUE(Shows(dump, "LevelCompleteView")) << "level " << zone << "-" << level << " lost";
    // The record moved on to the next level; the fight met the creatures close up.
    EXPECT_EQ(Record(dump).at("level"), level);
    int introduced = 0;
    for (const std::string& variant : creatures)
        if (dump.at("prefs").value("IsFirstTimeShown_" + variant, 0) == 1) ++introduced;
    EXPECT_GT(introduced, 0);
}

INSTANTIATE_TEST_SUITE_P(EachZone, BehaviourLevelTest,
                         ::testing::Values(std::pair{1, 11}, std::pair{2, 4}, std::pair{3, 6},
                                           std::pair{4, 11}, std::pair{5, 20}));

// Zone 1 level 11 brings the first creature (Garoo packs). The bot reads an introduction for a
// second before closing it, so a view that opens is seen by the script's wait.
TEST(BehaviourLevelFlowTest, TheIntroductionShowsOnceForANewCreatureAndNotOnTheNextRun) {
    ASSERT_EQ(CreaturesOf(1, 11), std::set<std::string>{"Garoo"});
    TempDir dir;
    PrepareStore(dir, 0, 10);
    const std::string firstView = std::string("{\"waitUntil\": [\"Canvas/EnemyIntroView\", \"") + kWin +
                                  "\"], \"timeout\": 600}\n{\"dump\": \"first.json\"}\n";
    const std::string toWin =
        std::string("{\"waitUntil\": \"") + kWin + "\", \"timeout\": 600}\n{\"dump\": \"state.json\"}\n";

    const auto won = Play(dir, ToLevel(1, 11) + firstView + toWin, {"--autoplay"});
    const auto first = nlohmann::json::parse(ReadWhole(dir.path() / "first.json"));
    EXPECT_TRUE(Shows(first, "EnemyIntroView")) << first.at("activeViews");
    EXPECT_EQ(first.at("prefs").at("IsFirstTimeShown_Garoo"), 1);
    EXPECT_EQ(won.at("prefs").at("IsFirstTimeShown_Garoo"), 1);
    EXPECT_EQ(Record(won).at("level"), 11);

    // The same level again with the store as the first run left it, the record set back to it.
    auto record = Record(won);
    record["level"] = 10;
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetString("PDATA", record.dump());
    platform::PlayerPrefs::Close();
    const auto again = Play(dir, ToLevel(1, 11) + firstView + toWin, {"--autoplay"});
    const auto second = nlohmann::json::parse(ReadWhole(dir.path() / "first.json"));
    EXPECT_FALSE(Shows(second, "EnemyIntroView"));
    EXPECT_TRUE(Shows(second, "LevelCompleteView")) << second.at("activeViews");
    EXPECT_EQ(again.at("prefs").at("IsFirstTimeShown_Garoo"), 1);
}

}  // namespace
}  // namespace zintra_test
