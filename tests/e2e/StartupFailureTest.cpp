// A broken or missing asset that the game needs stops start-up with a clear message and exit 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

struct BrokenAssets {
    const char* name;
    const char* startupScene;  // null: no start-up scene at all
    const char* expected;
};

class StartupFailureTest : public ::testing::TestWithParam<BrokenAssets> {};

TEST_P(StartupFailureTest, ExitsOneNamingTheFileAndTheProblem) {
    TempDir dir;
    // The game's own assets with only the start-up scene broken.
    const auto assets = dir.path() / "assets";
    std::filesystem::copy(ZINTRA_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "scenes/Startup.json");
    if (GetParam().startupScene) std::ofstream(assets / "scenes/Startup.json") << GetParam().startupScene;
    ::setenv("ZINTRA_ASSETS", assets.c_str(), 1);
    const ProcessResult r =
        RunZintra({"--headless", "--data-dir", (dir.path() / "data").string(), "--frames", "3"}, dir.path());
    ::unsetenv("ZINTRA_ASSETS");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().expected), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartupFailureTest,
    ::testing::Values(
        BrokenAssets{"MissingScene", nullptr, "scenes/Startup.json: cannot read"},
        BrokenAssets{"MalformedScene", "{\"objects\": [", "scenes/Startup.json: malformed JSON"},
        BrokenAssets{"UnknownComponent", R"({"objects": [{"components": [{"type": "Nope"}]}]})",
                     "scenes/Startup.json: /objects/0/components/0/type: unknown component type"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zintra_test

namespace zintra_test {
namespace {

// The main menu is where a failed load goes back to; when it is the one broken, the run ends.
TEST(StartupFailureTest, ABrokenMainMenuEndsTheRunNamingTheFile) {
    TempDir dir;
    const auto assets = dir.path() / "assets";
    std::filesystem::copy(ZINTRA_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "scenes/Main Scene.json") << R"({"objects": [{"layer": 40}]})";
    std::filesystem::create_directories(dir.path() / "data");
    {
        // Past the tutorial, so the first scene after start-up is the main menu.
        platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
        platform::PlayerPrefs::SetInt("BasicTutorial", 0);
        platform::PlayerPrefs::Close();
    }
    ::setenv("ZINTRA_ASSETS", assets.c_str(), 1);
    const ProcessResult r =
        RunZintra({"--headless", "--data-dir", (dir.path() / "data").string(), "--seconds", "5"}, dir.path());
    ::unsetenv("ZINTRA_ASSETS");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("scenes/Main Scene.json: /objects/0/layer: expected a layer number"),
              std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace zintra_test
