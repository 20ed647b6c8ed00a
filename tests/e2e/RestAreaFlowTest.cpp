// The rest area in the real binary: out of energy, the no-energy view's rest-area button opens the
// bar's menu on arrival, a dish bought there refills energy and is paid from the stored record,
// leaving returns to the menu, and a roam visit walks into the range and shoots a target.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

void PrepareStore(const TempDir& dir, int lives) {
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    // Past the rest area's tutorial, which would hold back the leave button and the food menu.
    platform::PlayerPrefs::SetInt("Restarea", 0);
    platform::PlayerPrefs::SetInt("num_lives", lives);
    platform::PlayerPrefs::Close();
}

void RunScript(const TempDir& dir, const std::string& script) {
    std::ofstream(dir.path() / "script.txt") << script;
    const ProcessResult run = RunZintra(
        {"--headless", "--seed", "7", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"},
        dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

nlohmann::json Dump(const TempDir& dir, const char* name) {
    return nlohmann::json::parse(ReadWhole(dir.path() / name));
}

int Coins(const nlohmann::json& dump) {
    return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>()).at("coin").get<int>();
}

nlohmann::json Fields(const nlohmann::json& dump, const char* type) {
    for (const auto& c : dump.at("object").at("components"))
        if (c.at("type") == type) return c.at("fields");
    ADD_FAILURE() << "no " << type << " in the dump";
    return {};
}

const char* kMenuReady = "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n";

TEST(RestAreaFlowTest, AnEnergyVisitOpensTheMenuAndADishRefillsEnergyForItsPrice) {
    TempDir dir;
    PrepareStore(dir, 0);
    RunScript(
        dir,
        std::string(kMenuReady) +
            "{\"click\": \"StartButton\"}\n"
            "{\"waitUntil\": \"LevelItem_1_1\", \"timeout\": 5}\n"
            "{\"click\": \"LevelItem_1_1\"}\n"
            "{\"waitUntil\": \"GlobalCanvas/NoEnergyView/Panel/RestArea\", \"timeout\": 5}\n{\"wait\": 0.5}\n"
            "{\"dump\": \"menu.json\"}\n"
            "{\"click\": \"GlobalCanvas/NoEnergyView/Panel/RestArea\"}\n"
            "{\"waitUntil\": \"RestAreaCanvas/FoodSelectionView/Panel/Items/FoodItem_3/Buy\", \"timeout\": "
            "15}\n"
            "{\"wait\": 1}\n{\"dump\": \"arrived.json\"}\n"
            "{\"click\": \"RestAreaCanvas/FoodSelectionView/Panel/Items/FoodItem_3/Buy\"}\n"
            "{\"wait\": 1}\n{\"dump\": \"bought.json\"}\n"
            "{\"click\": \"RestAreaCanvas/Leave\"}\n"
            "{\"waitUntil\": \"StartButton\", \"timeout\": 15}\n{\"dump\": \"left.json\"}\n");
    const auto menu = Dump(dir, "menu.json");
    const auto arrived = Dump(dir, "arrived.json");
    const auto bought = Dump(dir, "bought.json");
    const auto left = Dump(dir, "left.json");
    EXPECT_EQ(arrived.at("scene"), "RestArea");
    EXPECT_EQ(arrived.at("prefs").at("num_lives"), 0);
    EXPECT_EQ(arrived.at("prefs").at("IsRestAreaVisit"), 1);
    // The third dish of the shipped menu: 70 coins for 3 energy.
    std::ifstream config(std::string(ZINTRA_SOURCE_ASSETS) + "/config/RestAreaFoodsData.json");
    const auto food = nlohmann::json::parse(config).at("foods").at(2);
    EXPECT_EQ(bought.at("prefs").at("num_lives"), food.at("energy"));
    EXPECT_EQ(Coins(bought), Coins(menu) - food.at("cost").get<int>());
    EXPECT_EQ(left.at("scene"), "Main Scene");
    EXPECT_EQ(left.at("prefs").at("num_lives"), food.at("energy"));
    EXPECT_EQ(Coins(left), Coins(bought));
}

TEST(RestAreaFlowTest, ARoamVisitWalksIntoTheRangeAndShootsATarget) {
    TempDir dir;
    PrepareStore(dir, 8);
    // From the spawn point by the door: north to the opening in the range's partition, east onto
    // the range, then fire across the lanes.
    RunScript(
        dir,
        std::string(kMenuReady) +
            "{\"click\": \"Canvas/MainView/RestArea\"}\n"
            "{\"waitUntil\": \"RestAreaCanvas/Leave\", \"timeout\": 15}\n{\"wait\": 1.5}\n"
            "{\"move\": [0, 1]}\n{\"wait\": 1.1}\n{\"move\": [1, 0]}\n{\"wait\": 1}\n{\"move\": [0, 0]}\n"
            "{\"wait\": 0.5}\n{\"dump\": \"range.json\", \"object\": \"Interactions/Training\"}\n"
            "{\"aim\": [1, 0]}\n{\"wait\": 12}\n{\"aim\": [0, 0]}\n"
            "{\"dump\": \"shot.json\", \"object\": \"Interactions/Training\"}\n");
    const auto range = Dump(dir, "range.json");
    const auto shot = Dump(dir, "shot.json");
    EXPECT_EQ(range.at("scene"), "RestArea");
    EXPECT_TRUE(Fields(range, "TrainingInteraction").at("isRunning").get<bool>())
        << "the walk ends on the range";
    EXPECT_EQ(Fields(range, "TrainingInteraction").at("targetsShot"), 0);
    EXPECT_GE(Fields(shot, "TrainingInteraction").at("targetsShot").get<int>(), 1);
}

}  // namespace
}  // namespace zintra_test
