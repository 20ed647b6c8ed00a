// The main menu's screens in a real window: each is drawn (many colours, not a blank clear) and the
// buttons that lead to them work under a script, as a player's clicks would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/ZintraProcess.h"
#include "platform/services/PlayerPrefs.h"
#include "support/Picture.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

bool HasXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(MenuScreensTest, MainViewLevelSelectionAndZoneOverviewAreDrawn) {
    if (!HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    platform::PlayerPrefs::Open(dir.path() / "data" / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    platform::PlayerPrefs::Close();
    std::ofstream(dir.path() / "script.txt")
        << "{\"waitUntil\": \"StartButton\", \"timeout\": 20}\n{\"wait\": 1.5}\n"
           "{\"screenshot\": \"main.png\"}\n{\"wait\": 0.2}\n"
           "{\"click\": \"StartButton\"}\n{\"wait\": 1}\n"
           "{\"screenshot\": \"levels.png\"}\n{\"wait\": 0.2}\n"
           "{\"click\": \"Canvas/LevelSelectionView/BackButton\"}\n{\"wait\": 0.5}\n"
           "{\"click\": \"ZoneScreenButton\"}\n{\"wait\": 1.5}\n"
           "{\"screenshot\": \"zones.png\"}\n{\"wait\": 0.2}\n";
    const ProcessResult run =
        ZintraProcess({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", ZINTRA_BINARY, "--data-dir",
                       (dir.path() / "data").string(), "--script", "script.txt"},
                      dir.path())
            .Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* shot : {"main.png", "levels.png", "zones.png"}) {
        const Picture pic = Picture::Load(dir.path() / shot);
        ASSERT_EQ(pic.width, 1280) << shot;
        EXPECT_GT(pic.Colours(0, 0, 1280, 720), 200u) << shot << " looks blank";
    }
    // The zone overview's first row shows its live preview: a picture of many shades.
    const Picture zones = Picture::Load(dir.path() / "zones.png");
    EXPECT_GT(zones.Colours(40, 200, 430, 350), 100u);
}

}  // namespace
}  // namespace zintra_test
