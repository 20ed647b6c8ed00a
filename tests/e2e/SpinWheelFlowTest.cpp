// The spin wheel in the real binary: a free spin grants its prize into the stored record, and a
// restart within the day offers no second free spin.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

// Script fragments hold one JSON command per line and end with a newline, so they can be joined by
// plain concatenation.
const char* kMenuReady = "{\"waitUntil\": \"StartButton\", \"timeout\": 10}\n{\"wait\": 1.5}\n";
const char* kOpenWheel = "{\"click\": \"SpinWheelButton\"}\n{\"wait\": 0.5}\n";
const char* kSpin = "GlobalCanvas/SpinWheelView/Panel/SpinButton";

// The temporary stream is closed at the end of its statement, so the script is complete on disk
// before the child starts. Both runs share the same data folder, which is how the second one sees
// what the first one saved.
ProcessResult RunScript(const TempDir& dir, const std::string& script) {
    std::ofstream(dir.path() / "script.txt") << script;
    return RunZintra(
        {"--headless", "--seed", "5", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"},
        dir.path());
}
nlohmann::json Dump(const TempDir& dir, const char* name) {
    return nlohmann::json::parse(ReadWhole(dir.path() / name));
}

TEST(SpinWheelFlowTest, AFreeSpinIsSavedAndASecondOneWithinADayIsRefused) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    // The store is seeded and closed before the game process opens the same file. With
    // BasicTutorial at 0 the run starts in the main menu instead of the tutorial.
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::Close();

    const ProcessResult first = RunScript(
        dir, std::string(kMenuReady) + kOpenWheel + "{\"dump\": \"before.json\"}\n" + "{\"click\": \"" +
                 kSpin + "\"}\n{\"wait\": 5}\n" + "{\"dump\": \"after.json\"}\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto before = Dump(dir, "before.json").at("prefs");
    const auto after = Dump(dir, "after.json").at("prefs");
    EXPECT_NE(after.at("PDATA"), before.at("PDATA")) << "the prize is in the stored record";
    // Fatal on failure, because the last comparison reads this key with at(), which throws when it
    // is missing.
    ASSERT_TRUE(after.contains("SpinWheelCrossCheckTime"));

    // The dump has to come before the last click: that click is expected to fail and end the run
    // with a non-zero exit code.
    const ProcessResult second = RunScript(
        dir, std::string(kMenuReady) + kOpenWheel +
                 "{\"waitUntil\": \"GlobalCanvas/SpinWheelView/Panel/WatchAdButton\", \"timeout\": 3}\n"
                 "{\"dump\": \"again.json\"}\n{\"click\": \"" +
                 kSpin + "\"}\n");
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.err.find("is inactive"), std::string::npos) << second.err;
    const auto again = Dump(dir, "again.json").at("prefs");
    EXPECT_EQ(again.at("PDATA"), after.at("PDATA"));
    EXPECT_EQ(again.at("SpinWheelCrossCheckTime"), after.at("SpinWheelCrossCheckTime"));
}

}  // namespace
}  // namespace zintra_test
