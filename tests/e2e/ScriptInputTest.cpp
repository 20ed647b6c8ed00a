// A script's keys and pointer in the real binary reach the UI as a keyboard's and a finger's do:
// Escape closes the screen opened last, and a finger on the movement stick walks the player.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

nlohmann::json RunScript(const TempDir& dir, const std::string& script, std::vector<std::string> extra = {}) {
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::Close();
    std::ofstream(dir.path() / "script.txt") << script;
    std::vector<std::string> args{
        "--headless", "--seed", "7", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    const ProcessResult run = RunZintra(args, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));
}

// The player's position from a dump of its object.
nlohmann::json Position(const nlohmann::json& dump) {
    for (const auto& c : dump.at("object").at("components"))
        if (c.at("type") == "Transform") return c.at("fields").at("localPosition");
    ADD_FAILURE() << "no transform in the dump";
    return nlohmann::json::array({0, 0, 0});
}

const char* kMenuReady = "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n";

TEST(ScriptInputTest, EscapeFromAScriptClosesTheScreenOpenedLast) {
    TempDir dir;
    RunScript(dir, std::string(kMenuReady) +
                       "{\"click\": \"ZoneScreenButton\"}\n"
                       "{\"waitUntil\": \"ZoneSelectionView\", \"timeout\": 5}\n{\"wait\": 1}\n"
                       "{\"key\": \"Escape\"}\n"
                       "{\"waitUntil\": \"ZoneSelectionView\", \"active\": false, \"timeout\": 3}\n"
                       "{\"waitUntil\": \"MainView\", \"timeout\": 3}\n"
                       "{\"dump\": \"state.json\"}\n");
}

TEST(ScriptInputTest, AFingerOnTheMovementStickWalksThePlayer) {
    TempDir dir;
    // The movement stick's centre is 385 units from the left and 77 from the bottom of the canvas.
    const auto dump =
        RunScript(dir,
                  std::string(kMenuReady) +
                      "{\"click\": \"StartButton\"}\n{\"wait\": 1}\n"
                      "{\"click\": \"LevelItem_1_1\"}\n"
                      "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 20}\n{\"wait\": 2}\n"
                      "{\"dump\": \"start.json\", \"object\": \"Player\"}\n"
                      "{\"pointer\": [385, 77], \"down\": true}\n{\"waitFrames\": 1}\n"
                      "{\"pointer\": [425, 77]}\n{\"waitFrames\": 1}\n"
                      "{\"pointer\": [470, 77]}\n{\"wait\": 1.5}\n"
                      "{\"dump\": \"state.json\", \"object\": \"Player\"}\n"
                      "{\"pointer\": [470, 77], \"down\": false}\n",
                  {"--input", "mobile"});
    const auto start = Position(nlohmann::json::parse(ReadWhole(dir.path() / "start.json")));
    const auto end = Position(dump);
    EXPECT_GT(end[0].get<float>() - start[0].get<float>(), 2.0f) << start << " -> " << end;
    EXPECT_NEAR(end[2].get<float>(), start[2].get<float>(), 0.5f) << start << " -> " << end;
}

// The developer's I key wins a level only in a run started with --dev; a player's run ignores it.
TEST(ScriptInputTest, TheIKeyWinsALevelOnlyWithDev) {
    const std::string script = std::string(kMenuReady) +
                               "{\"click\": \"StartButton\"}\n{\"wait\": 1}\n"
                               "{\"click\": \"LevelItem_1_1\"}\n"
                               "{\"waitUntil\": \"Canvas/GameplayView\", \"timeout\": 20}\n{\"wait\": 1}\n"
                               "{\"key\": \"I\"}\n{\"wait\": 2}\n"
                               "{\"dump\": \"state.json\"}\n";
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "--dev" : "a player's run");
#ifdef ZINTRA_DEV_BUILD
        if (!dev) continue;  // a development build has no player's run
#endif
        TempDir dir;
        const auto dump =
            RunScript(dir, script, dev ? std::vector<std::string>{"--dev"} : std::vector<std::string>{});
        const auto record = nlohmann::json::parse(dump.at("prefs").at("PDATA").get<std::string>());
        EXPECT_EQ(record.at("level"), dev ? 1 : 0);
    }
}

}  // namespace
}  // namespace zintra_test
