// The rest area's tutorial played by the real binary, from a record that has never been there:
// to the glowing chair, a meal, onto the range, and out; recorded once, it never comes again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

const std::string kTutorial = "TutorialManager/Restarea";
const std::string kPrompt = "GlobalCanvas/TutorialView/Msg/TapHereToContinue";
const std::string kRing = "GlobalCanvas/TutorialView/Circle";
const std::string kToRestArea =
    "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
    "{\"click\": \"Canvas/MainView/RestArea\"}\n";

// A player past the first-run drill who has pressed PLAY once, as the menu asks: the rest area's
// button is the next thing a newcomer can reach.
void PrepareStore(const TempDir& dir) {
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::SetInt("Play", 0);
    platform::PlayerPrefs::Close();
}

void RunScript(const TempDir& dir, const std::string& name, const std::string& script) {
    std::ofstream(dir.path() / name) << script;
    const ProcessResult run = RunZintra(
        {"--headless", "--seed", "7", "--data-dir", (dir.path() / "data").string(), "--script", name},
        dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

nlohmann::json Dump(const TempDir& dir, const char* name) {
    return nlohmann::json::parse(ReadWhole(dir.path() / name));
}

// Waits for a step to come up and reads it for a moment before acting on it.
std::string Step(const std::string& name) {
    return "{\"waitUntil\": \"" + kTutorial + "/" + name + "\", \"timeout\": 10}\n{\"wait\": 1}\n";
}
std::string Click(const std::string& path) {
    return "{\"click\": \"" + path + "\"}\n";
}
std::string Tap(const std::string& step) {
    return Step(step) + Click(kPrompt);
}
std::string Ring(const std::string& step) {
    return Step(step) + Click(kRing);
}

bool Shows(const nlohmann::json& dump, const char* view) {
    const auto& views = dump.at("activeViews");
    return std::find(views.begin(), views.end(), view) != views.end();
}

int Coins(const nlohmann::json& dump) {
    return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>()).at("coin").get<int>();
}

TEST(RestAreaTutorialFlowTest, AFirstVisitPlaysTheTourOnceAndTheNextVisitGoesStraightIn) {
    TempDir dir;
    PrepareStore(dir);
    // From the spawn point by the door west to the marked chair at the nearest table (walking
    // on until its buttons come up), and from where the character stands up north to the gap in
    // the range's partition, then east onto the range.
    RunScript(
        dir, "first.txt",
        kToRestArea + Step("Step_01_Welcome") + "{\"dump\": \"arrived.json\"}\n" + Click(kPrompt) +
            Tap("Step_02_Exit") + Tap("Step_03_Chair") +
            "{\"move\": [-0.981, 0.194]}\n"
            "{\"waitUntil\": \"RestAreaCanvas/ChairInteractionView\", \"timeout\": 6}\n"
            "{\"wait\": 0.5}\n{\"move\": [0, 0]}\n" +
            Ring("Step_05_Sit") + Ring("Step_06_Order") + Ring("Step_07_Buy") + Tap("Step_08_Energy") +
            Ring("Step_09_Stand") + Tap("Step_10_Range") +
            "{\"move\": [0, 1]}\n{\"wait\": 1}\n{\"move\": [1, 0]}\n"
            "{\"waitUntil\": \"Canvas/GameplayView/AimJoystick\", \"timeout\": 6}\n{\"move\": [0, 0]}\n" +
            Tap("Step_12_Shoot") + Tap("Step_13_Pads") + Tap("Step_14_Bar") + Tap("Step_15_Done") +
            "{\"wait\": 0.5}\n{\"dump\": \"done.json\", \"object\": \"RestAreaCanvas/Leave\"}\n");
    const auto arrived = Dump(dir, "arrived.json");
    const auto done = Dump(dir, "done.json");
    EXPECT_TRUE(Shows(arrived, "TutorialView"));
    EXPECT_FALSE(arrived.at("prefs").contains("Restarea")) << "nothing recorded before the end";
    EXPECT_EQ(done.at("scene"), "RestArea");
    EXPECT_EQ(done.at("prefs").at("Restarea"), 0);
    EXPECT_FALSE(Shows(done, "TutorialView"));
    EXPECT_TRUE(done.at("object").at("activeSelf")) << "the leave button is back";
    std::ifstream config(std::string(ZINTRA_SOURCE_ASSETS) + "/config/RestAreaFoodsData.json");
    const int firstDish = nlohmann::json::parse(config).at("foods").at(0).at("cost").get<int>();
    EXPECT_EQ(Coins(done), Coins(arrived) - firstDish)
        << "the tutorial's meal was paid from the saved record";

    RunScript(dir, "again.txt",
              kToRestArea + "{\"waitUntil\": \"RestAreaCanvas/Leave\", \"timeout\": 15}\n{\"wait\": 2}\n" +
                  "{\"dump\": \"again.json\", \"object\": \"" + kTutorial + "\"}\n");
    const auto again = Dump(dir, "again.json");
    EXPECT_EQ(again.at("scene"), "RestArea");
    EXPECT_FALSE(again.at("object").at("activeSelf")) << "done once, never again";
    EXPECT_FALSE(Shows(again, "TutorialView"));
    EXPECT_EQ(again.at("prefs").at("Restarea"), 0);
}

}  // namespace
}  // namespace zintra_test
