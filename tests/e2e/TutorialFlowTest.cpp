// The first-run drill played by the real binary from a fresh data folder, as a newcomer meets it,
// and what a start after it (or after leaving it half-way) does.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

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
namespace {

// The examples folder lies beside the assets folder, so this relies on the assets path having no
// trailing slash; with one, parent_path() would only strip the slash.
std::filesystem::path Examples() {
    return std::filesystem::path(ZINTRA_SOURCE_ASSETS).parent_path() / "examples";
}

// The child runs inside the test's folder, so dumps named without a path land there even when the
// script itself comes from the examples. Runs given the same dir share one data folder, and the
// seed is the same for each run.
ProcessResult RunDrill(const TempDir& dir, const std::filesystem::path& script) {
    return RunZintra({"--headless", "--seed", "7", "--data-dir", (dir.path() / "data").string(), "--script",
                      script.string()},
                     dir.path());
}

// The script must dump to state.json, because that is the file read back whatever the script is
// called. A non-zero exit is recorded without stopping the test. If no dump was written, ReadWhole
// gives an empty string and the parse throws, which fails the test as well.
nlohmann::json RunScript(const TempDir& dir, const std::string& name, const std::string& script) {
    std::ofstream(dir.path() / name) << script;
    const ProcessResult run = RunDrill(dir, dir.path() / name);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));
}

// The player record is JSON text held as a string inside the JSON dump, so it takes a second parse
// to reach its fields.
nlohmann::json Record(const nlohmann::json& dump) {
    return nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>());
}

// The whole drill is driven by the example script, which leaves its result in first_run.json. The
// second half starts the game again on the same data folder.
TEST(TutorialFlowTest, AFreshStartPlaysTheWholeDrillToTheMainMenuAndNeverAgain) {
    TempDir dir;
    const ProcessResult run = RunDrill(dir, Examples() / "tutorial" / "first_run.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(ReadWhole(dir.path() / "first_run.json"));
    EXPECT_EQ(dump.at("scene"), "Main Scene");
    // A stored 0 marks a finished tutorial; an unfinished one has no key at all, which the
    // half-way test checks with contains().
    EXPECT_EQ(dump.at("prefs").at("BasicTutorial"), 0);
    const auto grenade = Record(dump).at("extraWeapons").at(0);
    EXPECT_EQ(grenade.at("isUnlocked"), false) << "the drill's grenades were only lent";
    EXPECT_EQ(grenade.at("count"), 3);

    // No clicks here: the menu has to appear by itself from the stored preferences.
    const auto next = RunScript(dir, "again.txt",
                                "{\"waitUntil\": \"Canvas/MainView\", \"timeout\": 15}\n"
                                "{\"dump\": \"state.json\"}\n");
    EXPECT_EQ(next.at("scene"), "Main Scene") << "straight to the menu";
}

TEST(TutorialFlowTest, ADrillLeftHalfWayStartsAgainFromItsFirstStep) {
    TempDir dir;
    // A shared prefix that the step names complete, as in Step_0 plus 1_Welcome for
    // Step_01_Welcome.
    const std::string step = "TutorialManager/BasicTutorial/Step_0";
    // Taps past the welcome and ends as soon as the second step is active, so the drill is left
    // with one step done and the rest open.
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

    // Same data folder, but now the script waits for step one again. A drill that resumed at its
    // second step would never meet that wait.
    const auto second = RunScript(dir, "back.txt",
                                  "{\"waitUntil\": \"" + step +
                                      "1_Welcome\", \"active\": true, \"timeout\": 15}\n"
                                      "{\"dump\": \"state.json\"}\n");
    EXPECT_EQ(second.at("scene"), "BasicTutorialScene");
    EXPECT_FALSE(second.at("prefs").contains("BasicTutorial"));
    const auto& views = second.at("activeViews");
    EXPECT_NE(std::find(views.begin(), views.end(), "TutorialView"), views.end()) << views.dump();
}

// A player past the first-run drill at that level of the first zone.
void PrepareStore(const TempDir& dir, int level) {
    // The config path is relative, so the asset root has to be set before the config is opened.
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    platform::ConfigRef<GameData> game("config/GameData.json");
    // Starts from the game's default record and changes only the level, so other progress is that
    // of a new player.
    PlayerData record = PlayerData::GetDefaultPlayerData(*game);
    record.level = level;
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    // Past the main menu's own tutorials too, as a player who has pressed PLAY on the way there.
    platform::PlayerPrefs::SetInt("Play", 0);
    platform::PlayerPrefs::SetInt("MainScreenEnergy", 0);
    for (const char* key : {"LevelSelection", "DefenceLevels", "RescueLevels"})
        platform::PlayerPrefs::SetInt(key, 0);
    // Written as JSON text under the key that Record() reads back. The store is closed afterwards,
    // before a test starts the game on it.
    platform::PlayerPrefs::SetString("PDATA", platform::ToJsonText(record));
    platform::PlayerPrefs::Close();
}

// Read from the game's own config, so a changed unlock level moves both the early case and the
// on-sale case with it.
int ShotgunLevel() {
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    platform::ConfigRef<GameData> game("config/GameData.json");
    return game->weaponData->GetConfig(WeaponType::Shotgun)->unlockLevel;
}

// Used for the tutorial's own object and, with a step name added, for its steps. It must stay
// above kDumpShotgunTutorial, which is built from it: strings at namespace scope are initialised
// in order of definition within a file.
const std::string kShotgunTutorial = "GlobalCanvas/ShopView/Tutorials/VisitShopForShotgun";
const std::string kOpenShop =
    "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
    "{\"click\": \"Canvas/MainView/ShopButton\"}\n{\"wait\": 1.5}\n";

// The grenade goes on sale earlier: its own tutorial may show meanwhile, so this one is looked at.
const std::string kDumpShotgunTutorial =
    "{\"dump\": \"state.json\", \"object\": \"" + kShotgunTutorial + "\"}\n";

// Looks for the exact view name anywhere in the list, so the order of the active views does not
// matter.
bool Shows(const nlohmann::json& dump, const char* view) {
    const auto& views = dump.at("activeViews");
    return std::find(views.begin(), views.end(), view) != views.end();
}

// Three runs: one level too early in a folder of its own, then at the unlock level, then once more
// on that second folder to show that the stored key keeps the tutorial away.
TEST(TutorialFlowTest, TheShopTutorialRunsTheFirstTimeTheShopOpensWithTheShotgunOnSaleAndNotAgain) {
    const int onSale = ShotgunLevel();
    {
        // The inner block has its own TempDir, so nothing stored by the early run can reach the
        // main case. The trace names this case in any failure inside the block.
        SCOPED_TRACE("a level before the Shotgun is on sale");
        TempDir dir;
        PrepareStore(dir, onSale - 1);
        const auto dump = RunScript(dir, "early.txt", kOpenShop + kDumpShotgunTutorial);
        EXPECT_TRUE(Shows(dump, "ShopView"));
        // The shop is open but the tutorial object is inactive, and no key is written. An early
        // visit must not use up the one showing.
        EXPECT_FALSE(dump.at("object").at("activeSelf"));
        EXPECT_FALSE(dump.at("prefs").contains("VisitShopForShotgun"));
    }
    TempDir dir;
    PrepareStore(dir, onSale);
    const std::string step = kShotgunTutorial + "/Step_0";
    // Tapping the ring has to lead from the first step to the second, and tapping the message ends
    // the tutorial. The final dump is of ShopView rather than the tutorial, because the check
    // below needs that component's fields.
    const auto first =
        RunScript(dir, "first.txt",
                  kOpenShop + "{\"waitUntil\": \"" + step +
                      "1_OpenTab\", \"active\": true, \"timeout\": 10}\n"
                      "{\"wait\": 2}\n{\"click\": \"GlobalCanvas/TutorialView/Circle\"}\n"
                      "{\"waitUntil\": \"" +
                      step +
                      "2_Buy\", \"active\": true, \"timeout\": 10}\n"
                      "{\"wait\": 4}\n{\"click\": \"GlobalCanvas/TutorialView/Msg/TapHereToContinue\"}\n"
                      "{\"wait\": 0.5}\n{\"dump\": \"state.json\", \"object\": \"GlobalCanvas/ShopView\"}\n");
    EXPECT_EQ(first.at("prefs").at("VisitShopForShotgun"), 0);
    EXPECT_FALSE(Shows(first, "TutorialView"));
    bool weaponsTab = false;
    // Components come as a list, so the right one is found by its type. If ShopView is missing,
    // the flag stays false and the expectation below fails.
    for (const auto& c : first.at("object").at("components"))
        if (c.value("type", "") == "ShopView") weaponsTab = c.at("fields").at("previousTabIndex") == 1;
    EXPECT_TRUE(weaponsTab) << "the ring's tap opened the weapons tab";

    // Runs the early case's script on the folder where the tutorial was finished. The shotgun is
    // still on sale, so only the stored key can keep the object inactive.
    const auto again = RunScript(dir, "again.txt", kOpenShop + kDumpShotgunTutorial);
    EXPECT_TRUE(Shows(again, "ShopView"));
    EXPECT_FALSE(again.at("object").at("activeSelf")) << "done once, never again";
    EXPECT_EQ(again.at("prefs").at("VisitShopForShotgun"), 0);
}

}  // namespace
}  // namespace zintra_test
