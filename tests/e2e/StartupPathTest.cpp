// A fresh install's first start through the tutorial's skip path, and a start over a damaged save.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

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

// The stored text of a new player's record over the shipped tables once the main menu has shown:
// its unlock checks put the Pistol on sale and give the free Health Kit, both reached at level 1.
std::string MenuRecordJson() {
    // The asset root and both type registrations have to be in place before the ConfigRef below
    // reads the tables.
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    platform::RegisterEngineTypes();
    RegisterGameTypes();  // the tables name object templates
    platform::ConfigRef<GameData> game("config/GameData.json");
    PlayerData fresh = PlayerData::GetDefaultPlayerData(*game);
    // The Pistol is only put on sale, so isUnlocked is left alone here, while the Health Kit below
    // gets both flags.
    fresh.GetPlayerWeaponData(WeaponType::Pistol)->isAvailable = true;
    PlayerExtraWeaponData* kit = fresh.GetPlayerExtraWeaponData(ExtraWeaponType::HealthKit);
    kit->isAvailable = kit->isUnlocked = true;
    return platform::ToJsonText(fresh);
}

// Runs one script to a clean exit and returns the state it dumped, so the script has to write
// state.json. The exit code check does not stop the function; if the run failed before its dump,
// the file reads as empty text and the parse throws, which also fails the test.
nlohmann::json RunScript(const TempDir& dir, const std::string& script) {
    std::ofstream(dir.path() / "script.txt") << script;
    const ProcessResult run = RunZintra(
        {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));
}

TEST(StartupPathTest, FreshInstallSkipsTheTutorialAndSavesTheDefaultRecord) {
    TempDir dir;
    const auto dump =
        RunScript(dir,
                  "{\"waitUntil\": \"Canvas/WelcomePanel/SkipTutorialButton\", \"timeout\": 10}\n"
                  "{\"click\": \"Canvas/WelcomePanel/SkipTutorialButton\"}\n"
                  "{\"waitUntil\": \"Canvas/MainView\", \"timeout\": 10}\n"
                  "{\"wait\": 1.5}\n"
                  "{\"dump\": \"state.json\"}\n");
    EXPECT_EQ(dump.at("scene"), "Main Scene");
    EXPECT_EQ(dump.at("prefs").at("BasicTutorial"), 0);
    // This compares the stored text itself, not parsed values, so field order and number
    // formatting have to match what ToJsonText gives in this process.
    EXPECT_EQ(dump.at("prefs").at("PDATA"), MenuRecordJson());
    // PDATA is a JSON text held as a string inside the dump, so it needs a second parse before its
    // fields can be read.
    const auto record = nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>());
    EXPECT_EQ(record.at("weapons").at(0).at("isAvailable"), true) << "the Pistol, before any win";
    EXPECT_EQ(record.at("extraWeapons").at(2).at("isUnlocked"), true) << "the free Health Kit";
    EXPECT_EQ(dump.at("prefs").at("num_lives"), 8);

    // The start-up's reachability fact reached both local analytics services.
    const auto state = dir.path() / "data" / "state";
    // The child has exited by now, so both logs are read in their final state.
    const std::string events = ReadWhole(state / "analytics_events.jsonl");
    const std::string game = ReadWhole(state / "analytics_game.jsonl");
    // The searched text stops right before the value of Access, so the test passes whether or not
    // the machine is online.
    EXPECT_NE(events.find(R"("name":"Internet","params":{"Access":)"), std::string::npos) << events;
    EXPECT_NE(game.find(R"("event_id":"Internet:Access:)"), std::string::npos) << game;
}

TEST(StartupPathTest, DamagedSaveIsKeptAsideAndTheGameStillReachesTheMenu) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    // The text breaks off after the coin key, so it cannot be parsed at all. The same characters
    // are expected back under PDATA_BACKUP, while PDATA itself becomes the record of a new player.
    platform::PlayerPrefs::SetString("PDATA", "{\"zone\":2,\"coin\":");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    // Text that is no time, stored beside a valid life count: the bad countdown has to be replaced
    // without resetting the 3 lives.
    platform::PlayerPrefs::SetString("next_life_time", "yesterday");
    platform::PlayerPrefs::SetInt("num_lives", 3);
    platform::PlayerPrefs::Close();

    const auto dump = RunScript(dir,
                                "{\"waitUntil\": \"Canvas/MainView\", \"timeout\": 10}\n"
                                "{\"wait\": 1.5}\n{\"dump\": \"state.json\"}\n");
    EXPECT_EQ(dump.at("scene"), "Main Scene");
    EXPECT_EQ(dump.at("prefs").at("PDATA_BACKUP"), "{\"zone\":2,\"coin\":");
    EXPECT_EQ(dump.at("prefs").at("PDATA"), MenuRecordJson());
    EXPECT_EQ(dump.at("prefs").at("num_lives"), 3);
    EXPECT_NE(dump.at("prefs").at("next_life_time"), "yesterday");  // a fresh countdown was stored
}

TEST(StartupPathTest, RecordBeyondTheZoneTableIsMendedAndEveryStartReachesTheMenu) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    // Unlike the cut-off save above, this is well-formed JSON with a value out of range. Zone
    // indices run from 0 to 4, so 5 is one past the end; the mended record holds 4 and the
    // original text is kept as the backup.
    platform::PlayerPrefs::SetString("PDATA", R"({"zone":5,"level":0})");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::Close();

    const std::string toMenu =
        "{\"waitUntil\": \"Canvas/MainView\", \"timeout\": 10}\n{\"dump\": \"state.json\"}\n";
    const auto first = RunScript(dir, toMenu);
    EXPECT_EQ(first.at("scene"), "Main Scene");
    EXPECT_EQ(first.at("prefs").at("PDATA_BACKUP"), R"({"zone":5,"level":0})");
    const auto record = nlohmann::json::parse(first.at("prefs").at("PDATA").get<std::string>());
    EXPECT_EQ(record.at("zone"), 4);  // the last of the five zones
    EXPECT_EQ(record.at("level"), 0);

    // The data folder is reused, so this start reads what the first one wrote. Equal PDATA shows
    // that the mended record is stable and is not changed again on each start.
    const auto second = RunScript(dir, toMenu);  // the saved, mended record starts as well
    EXPECT_EQ(second.at("scene"), "Main Scene");
    EXPECT_EQ(second.at("prefs").at("PDATA"), first.at("prefs").at("PDATA"));
}

}  // namespace
}  // namespace zintra_test
