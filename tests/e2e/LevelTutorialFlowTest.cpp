// The real binary: the tutorials of a level, played through with scripted taps on the overlay's
// prompt by a player whose record has reached them, and not shown at the next start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/LevelRun.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

const std::string kTap = "{\"click\": \"GlobalCanvas/TutorialView/Msg/TapHereToContinue\"}\n";

// A player at that level (numbered from 1) of the first zone who has still to see `key`, past the
// main menu's tutorials.
void PrepareDue(const TempDir& dir, int level, const char* key) {
    PrepareStore(dir, 0, level - 1);
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("Play", 0);
    platform::PlayerPrefs::SetInt("MainScreenEnergy", 0);
    platform::PlayerPrefs::SetInt(key, 1);
    platform::PlayerPrefs::Close();
}

std::string ToLevel(int level) {
    std::string s = kToFirstLevel;
    s += "{\"click\": \"LevelItem_1_";
    s += std::to_string(level);
    s += "\"}\n";
    if (level >= 4) s += kPastRecommendation;
    s += kUntilPlaying;
    return s;
}

// Waits for each step to show and taps its prompt once its message is typed.
std::string TapThrough(const std::string& tutorial, const std::vector<std::string>& steps) {
    std::string s;
    for (const std::string& step : steps) {
        s += "{\"waitUntil\": \"TutorialManager/" + tutorial + "/" + step;
        s += "\", \"active\": true, \"timeout\": 15}\n{\"wait\": 4}\n";
        s += kTap;
    }
    return s + "{\"wait\": 1}\n";
}

std::string DumpTutorial(const std::string& tutorial) {
    return "{\"dump\": \"state.json\", \"object\": \"TutorialManager/" + tutorial + "\"}\n";
}

bool Shows(const nlohmann::json& dump, const char* view) {
    const auto& views = dump.at("activeViews");
    return std::find(views.begin(), views.end(), view) != views.end();
}

struct Case {
    const char* name;
    // The level of the first zone, from 1.
    int level;
    // The stored key, also the tutorial's object under the scene's manager.
    const char* key;
    std::vector<std::string> steps;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LevelTutorialFlowTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelTutorialFlowTest, PlayedThroughOnceItIsStoredAndTheNextStartGoesWithoutIt) {
    const Case c = GetParam();
    TempDir dir;
    PrepareDue(dir, c.level, c.key);
    const std::string script = ToLevel(c.level) + TapThrough(c.key, c.steps) + DumpTutorial(c.key);
    const auto first = Play(dir, script);
    EXPECT_EQ(first.at("prefs").at(c.key), 0);
    EXPECT_FALSE(first.at("object").at("activeSelf")) << "the tutorial ended";
    EXPECT_FALSE(Shows(first, "TutorialView"));
    EXPECT_TRUE(Shows(first, "GameplayView")) << "still in the level";

    const auto again = Play(dir, ToLevel(c.level) + "{\"wait\": 5}\n" + DumpTutorial(c.key));
    EXPECT_FALSE(again.at("object").at("activeSelf")) << "done once, never again";
    EXPECT_FALSE(Shows(again, "TutorialView"));
    EXPECT_EQ(again.at("prefs").at(c.key), 0);
}

TEST(LevelTutorialFlowTest, TheHealthBarTutorialReadInALevelWonIsNotShownInTheNextLevel) {
    TempDir dir;
    PrepareDue(dir, 2, "GameplayHealthBar");
    std::string script =
        ToLevel(2) + TapThrough("GameplayHealthBar", {"Step_01_HealthBar", "Step_02_HealthKit"});
    script += kWinAndPressNext;
    script += kUntilPlaying;
    script += "{\"wait\": 5}\n" + DumpTutorial("GameplayHealthBar");
    const auto dump = Play(dir, script, {"--autoplay"});
    EXPECT_EQ(Record(dump).at("level"), 2) << "the third level is being played";
    EXPECT_TRUE(Shows(dump, "GameplayView"));
    EXPECT_FALSE(dump.at("object").at("activeSelf"));
    EXPECT_FALSE(Shows(dump, "TutorialView"));
    EXPECT_EQ(dump.at("prefs").at("GameplayHealthBar"), 0);
}

const std::vector<std::string> kHealthBarSteps{"Step_01_HealthBar", "Step_02_HealthKit"};
const std::vector<std::string> kTakeHomeSteps{"Step_01_Hostages", "Step_02_Home", "Step_03_GoHome"};
const Case kCases[] = {{"HealthBarAtTheSecondLevel", 2, "GameplayHealthBar", kHealthBarSteps},
                       {"TakeHomeAtTheFirstRescueLevel", 12, "RescueTakeHome", kTakeHomeSteps}};

INSTANTIATE_TEST_SUITE_P(Tutorials, LevelTutorialFlowTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zintra_test
