// The first-run drill played by the real binary from a fresh data folder, as a newcomer meets it,
// and what a start after it (or after leaving it half-way) does.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

std::filesystem::path Examples() {
    return std::filesystem::path(ZINTRA_SOURCE_ASSETS).parent_path() / "examples";
}

ProcessResult RunDrill(const TempDir& dir, const std::filesystem::path& script) {
    return RunZintra({"--headless", "--seed", "7", "--data-dir", (dir.path() / "data").string(), "--script",
                      script.string()},
                     dir.path());
}

nlohmann::json RunScript(const TempDir& dir, const std::string& name, const std::string& script) {
    std::ofstream(dir.path() / name) << script;
    const ProcessResult run = RunDrill(dir, dir.path() / name);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));
}

nlohmann::json Record(const nlohmann::json& dump) {
    return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>());
}

TEST(TutorialFlowTest, AFreshStartPlaysTheWholeDrillToTheMainMenuAndNeverAgain) {
    TempDir dir;
    const ProcessResult run = RunDrill(dir, Examples() / "tutorial" / "first_run.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(ReadWhole(dir.path() / "first_run.json"));
    EXPECT_EQ(dump.at("scene"), "Main Scene");
    EXPECT_EQ(dump.at("prefs").at("BasicTutorial"), 0);
    const auto grenade = Record(dump).at("extraWeapons").at(0);
    EXPECT_EQ(grenade.at("isUnlocked"), false) << "the drill's grenades were only lent";
    EXPECT_EQ(grenade.at("count"), 3);

    const auto next = RunScript(dir, "again.txt",
                                "{\"waitUntil\": \"Canvas/MainView\", \"timeout\": 15}\n"
                                "{\"dump\": \"state.json\"}\n");
    EXPECT_EQ(next.at("scene"), "Main Scene") << "straight to the menu";
}

TEST(TutorialFlowTest, ADrillLeftHalfWayStartsAgainFromItsFirstStep) {
    TempDir dir;
    const std::string step = "TutorialManager/BasicTutorial/Step_0";
    const auto first = RunScript(dir, "leave.txt",
                                 "{\"waitUntil\": \"" + step +
                                     "1_Welcome\", \"active\": true, \"timeout\": 15}\n"
                                     "{\"wait\": 2.5}\n"
                                     "{\"click\": \"GlobalCanvas/TutorialView/Msg/TapHereToContinue\"}\n"
                                     "{\"waitUntil\": \"" +
                                     step +
                                     "2_MoveStick\", \"active\": true, \"timeout\": 15}\n"
                                     "{\"dump\": \"state.json\"}\n");
    EXPECT_EQ(first.at("scene"), "BasicTutorialScene");
    EXPECT_FALSE(first.at("prefs").contains("BasicTutorial")) << "nothing recorded half-way";

    const auto second = RunScript(dir, "back.txt",
                                  "{\"waitUntil\": \"" + step +
                                      "1_Welcome\", \"active\": true, \"timeout\": 15}\n"
                                      "{\"dump\": \"state.json\"}\n");
    EXPECT_EQ(second.at("scene"), "BasicTutorialScene");
    EXPECT_FALSE(second.at("prefs").contains("BasicTutorial"));
    const auto& views = second.at("activeViews");
    EXPECT_NE(std::find(views.begin(), views.end(), "TutorialView"), views.end()) << views.dump();
}

}  // namespace
}  // namespace zintra_test
