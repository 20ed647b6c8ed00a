// Whole scripted runs of the real binary: what a dump records, and a clean stop on a signal.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

TEST(ScriptRunTest, DumpRecordsTheSceneClocksAndStore) {
    TempDir dir;
    std::ofstream(dir.path() / "script.txt") << "{\"wait\": 0.5}\n{\"dump\": \"state.json\"}\n";

    const ProcessResult run = RunZintra(
        {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", "script.txt"}, dir.path());

    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(ReadWhole(dir.path() / "state.json"));  // relative to the cwd
    EXPECT_EQ(dump.at("scene"), "BasicTutorialScene");  // a fresh install starts with the tutorial
    EXPECT_TRUE(dump.at("prefs").is_object());
    EXPECT_TRUE(dump.at("activeViews").is_array());
    EXPECT_NEAR(dump.at("unscaledTime").get<double>(), 0.5, 1.0 / 60);
    EXPECT_GE(dump.at("frame").get<int>(), 30);
}

TEST(ScriptRunTest, UnlimitedHeadlessRunStopsCleanlyOnSignal) {
    for (int sig : {SIGTERM, SIGINT}) {
        TempDir dir;
        ZintraProcess game({ZINTRA_BINARY, "--headless", "--data-dir", (dir.path() / "data").string()},
                           dir.path());
        // Give it time to get past start-up, so the signal meets the frame loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        game.Signal(sig);

        const ProcessResult run = game.Wait(std::chrono::seconds(30));

        EXPECT_EQ(run.exitCode, 0) << "signal " << sig << ": " << run.err;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.sqlite3"));
    }
}

// A stop asked for while the game is still starting (services, scenes, the first load) is kept and
// honoured: the run ends cleanly with 0 as it does from the frame loop.
TEST(ScriptRunTest, ASignalDuringStartUpStillStopsCleanly) {
    const struct {
        int sig;
        int delayMs;  // after the run's folders appear, early in start-up
    } rows[] = {{SIGTERM, 0}, {SIGTERM, 10}, {SIGTERM, 40}, {SIGTERM, 120}, {SIGINT, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE("signal " + std::to_string(row.sig) + " after " + std::to_string(row.delayMs) + " ms");
        TempDir dir;
        const auto data = dir.path() / "data";
        ZintraProcess game({ZINTRA_BINARY, "--headless", "--data-dir", data.string()}, dir.path());
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(data) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(row.delayMs));
        game.Signal(row.sig);

        const ProcessResult run = game.Wait(std::chrono::seconds(30));

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("HeadlessRunner : stopped by a signal"), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
    }
}

}  // namespace
}  // namespace zintra_test
