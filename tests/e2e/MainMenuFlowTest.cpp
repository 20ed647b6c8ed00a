// The main menu's flows in the real binary: starting a level spends one energy point, no energy
// leads to the free-energy ad, and the free-coin ad pays 100 coins.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

// A player past the tutorial, with `lives` energy points.
void PrepareStore(const TempDir& dir, int lives) {
    // Must be the folder that RunScript passes as --data-dir, or the game would start from a fresh
    // store.
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    // Without this the game opens the tutorial scene, and kMenuReady would wait for a StartButton
    // that is not there.
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::SetInt("num_lives", lives);
    // Closed before the binary starts, so the two processes do not hold the same store open
    // together.
    platform::PlayerPrefs::Close();
}

// Each script has to dump to state.json, because that file is parsed as the result. Relative names
// in a script resolve against the run's working folder, so the extra dumps made midway also land
// in dir, where the tests read them.
nlohmann::json RunScript(const TempDir& dir, const std::string& script) {
    std::ofstream(dir.path() / "script.txt") << script;
    const ProcessResult run = RunZintra(
        {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));
}

// Waits for the menu and for the loading view to leave.
const char* kMenuReady = "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n";

TEST(MainMenuFlowTest, CurrentLevelSpendsOneEnergyPointAndLoadsTheLevel) {
    TempDir dir;
    PrepareStore(dir, 8);
    // The first dump comes 0.5 s after the level is clicked, inside the 1 s animation, so it still
    // shows 8 points. A wait longer than the animation would catch the store after the point is
    // spent.
    const auto dump = RunScript(dir, std::string(kMenuReady) +
                                         "{\"click\": \"StartButton\"}\n"
                                         "{\"waitUntil\": \"LevelItem_1_1\", \"timeout\": 5}\n"
                                         "{\"click\": \"LevelItem_1_1\"}\n"
                                         "{\"wait\": 0.5}\n{\"dump\": \"before.json\"}\n"
                                         "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 10}\n"
                                         "{\"dump\": \"state.json\"}\n");
    const auto before = nlohmann::json::parse(ReadWhole(dir.path() / "before.json"));
    EXPECT_EQ(before.at("prefs").at("num_lives"), 8);  // the point goes after the 1 s animation
    EXPECT_EQ(dump.at("scene"), "Gameplay Scene");
    EXPECT_EQ(dump.at("prefs").at("num_lives"), 7);
    // PrepareStore does not write this key, so its presence shows that the run itself set the time
    // for the next point.
    EXPECT_TRUE(dump.at("prefs").contains("next_life_time"));
}

TEST(MainMenuFlowTest, NoEnergyOpensTheNoEnergyViewWhoseAdGivesTwoPoints) {
    TempDir dir;
    PrepareStore(dir, 0);
    // One run gives both sides of the flow: gate.json is taken while the level is refused,
    // state.json after the ad is closed. The ad is opened from the view that the refused click
    // brought up, so the order of the steps matters.
    const auto dump = RunScript(dir, std::string(kMenuReady) +
                                         "{\"click\": \"StartButton\"}\n"
                                         "{\"waitUntil\": \"LevelItem_1_1\", \"timeout\": 5}\n"
                                         "{\"click\": \"LevelItem_1_1\"}\n"
                                         "{\"wait\": 0.5}\n{\"dump\": \"gate.json\"}\n"
                                         "{\"click\": \"GlobalCanvas/NoEnergyView/Panel/Ad\"}\n"
                                         "{\"waitUntil\": \"LocalAdView/CloseButton\", \"timeout\": 5}\n"
                                         "{\"wait\": 6}\n"
                                         "{\"click\": \"LocalAdView/CloseButton\"}\n"
                                         "{\"wait\": 0.5}\n{\"dump\": \"state.json\"}\n");
    const auto gate = nlohmann::json::parse(ReadWhole(dir.path() / "gate.json"));
    const auto views = gate.at("activeViews");
    EXPECT_NE(std::find(views.begin(), views.end(), "NoEnergyView"), views.end()) << views;
    EXPECT_EQ(gate.at("prefs").at("num_lives"), 0);
    // From 0 to 2 points: the ad's gift is added and none of it is spent, as the refused level
    // does not start by itself afterwards.
    EXPECT_EQ(dump.at("prefs").at("num_lives"), 2);
    EXPECT_EQ(dump.at("scene"), "Main Scene");
}

TEST(MainMenuFlowTest, FreeCoinAdPaysOneHundredCoins) {
    TempDir dir;
    PrepareStore(dir, 8);
    // Closing the ad is not the last step: the script then clicks ClaimButton and waits 3 s before
    // the dump.
    const auto dump = RunScript(dir, std::string(kMenuReady) +
                                         "{\"click\": \"AdButton\"}\n"
                                         "{\"waitUntil\": \"LocalAdView/CloseButton\", \"timeout\": 5}\n"
                                         "{\"wait\": 6}\n"
                                         "{\"click\": \"LocalAdView/CloseButton\"}\n"
                                         "{\"wait\": 0.5}\n"
                                         "{\"click\": \"ClaimButton\"}\n"
                                         "{\"wait\": 3}\n{\"dump\": \"state.json\"}\n");
    // PDATA is JSON kept as a string inside the dump, so this searches its raw text and relies on
    // there being no space after the colon. PrepareStore sets no record, so the player starts with
    // the default 200 coins, and 200 + 100 = 300.
    const std::string record = dump.at("prefs").at("PDATA");
    EXPECT_NE(record.find("\"coin\":300"), std::string::npos) << record;
}

}  // namespace
}  // namespace zintra_test
