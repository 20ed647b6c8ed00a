// The options screen in the real binary: lowering the music volume writes settings.json at once,
// and the next start reads it back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

const char* kLess = "GlobalCanvas/OptionsView/Panel/Page_1/MusicVolumeRow/LessButton";

// Each call starts a new process, but the data folder belongs to the test's TempDir, so a second
// call with the same dir sees what the first one stored. The temporary stream is destroyed at the
// end of its statement, which flushes the script to disk before the child opens it.
ProcessResult RunScript(const TempDir& dir, const std::string& script) {
    std::ofstream(dir.path() / "script.txt") << script;
    return RunZintra({"--headless", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"},
                     dir.path());
}

TEST(SettingsFlowTest, TheMusicVolumeSetOnTheOptionsScreenIsStoredAndReadOnTheNextStart) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    // The store is filled and closed before the first run, so the child finds the finished drill
    // and goes to the main menu the script waits for.
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::Close();

    std::string script =
        "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n"
        "{\"click\": \"SettingButton\"}\n{\"wait\": 0.5}\n"
        "{\"click\": \"OptionsButton\"}\n{\"wait\": 0.5}\n";
    // Three clicks should end at 0.7, which fits steps of 0.1 down from full volume: 0.9, 0.8,
    // 0.7.
    for (int i = 0; i < 3; ++i) {
        script += "{\"click\": \"";
        script += kLess;
        script += "\"}\n{\"waitFrames\": 1}\n";
    }
    script +=
        "{\"dump\": \"first.json\", \"object\": "
        "\"GlobalCanvas/OptionsView/Panel/Page_1/MusicVolumeRow/Value\"}\n";
    const ProcessResult first = RunScript(dir, script);
    ASSERT_EQ(first.exitCode, 0) << first.err;

    const auto file = dir.path() / "data" / "config" / "settings.json";
    const auto stored = nlohmann::json::parse(ReadWhole(file));
    // Compared with a tolerance, because repeated steps of 0.1 need not land exactly on 0.7 in
    // floating point.
    EXPECT_NEAR(stored.at("audio").at("musicVolume").get<double>(), 0.7, 1e-6) << ReadWhole(file);
    EXPECT_EQ(stored.at("audio").at("masterVolume"), 1.0) << "the other sliders stay";
    const std::string shown = ReadWhole(dir.path() / "first.json");
    EXPECT_NE(shown.find("70 %"), std::string::npos) << "the row shows the new value";

    // This script touches no control, so a 0.7 in its dump has to come from the data folder.
    const ProcessResult second =
        RunScript(dir, "{\"waitFrames\": 5}\n{\"dump\": \"second.json\", \"object\": \"DesktopOptions\"}\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string dump = ReadWhole(dir.path() / "second.json");
    // A match on text: 0.7 and 0.70000001 both pass, while 0.69999999 would not.
    EXPECT_NE(dump.find("\"musicVolume\": 0.7"), std::string::npos) << dump;
    EXPECT_NEAR(nlohmann::json::parse(ReadWhole(file)).at("audio").at("musicVolume").get<double>(), 0.7, 1e-6)
        << "reading the file leaves it as it was";
}

}  // namespace
}  // namespace zintra_test
