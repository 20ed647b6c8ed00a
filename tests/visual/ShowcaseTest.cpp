// The showcase scene in a real window: a lit 3D scene under a working canvas. The screenshot has
// the requested size, is far from blank, and a scripted click on a button goes through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/ZintraProcess.h"
#include "support/Picture.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

bool HasXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(ShowcaseTest, LitSceneUnderAWorkingCanvas) {
    if (!HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    // The showcase comes up behind the loading view, which leaves within a second of the load.
    std::ofstream(dir.path() / "script.txt") << "{\"waitUntil\": \"ShowcaseCanvas/LeftPanel/PlayButton\", "
                                                "\"timeout\": 20}\n{\"wait\": 1.2}\n"
                                                "{\"click\": \"ShowcaseCanvas/LeftPanel/PlayButton\"}\n"
                                                "{\"click\": \"Toggle_2\"}\n"
                                                "{\"waitFrames\": 5}\n"
                                                "{\"screenshot\": \"shot.png\"}\n";
    const ProcessResult run =
        ZintraProcess({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", ZINTRA_BINARY, "--data-dir",
                       (dir.path() / "data").string(), "--scene", "Showcase", "--width", "960", "--height",
                       "540", "--script", "script.txt"},
                      dir.path())
            .Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Picture pic = Picture::Load(dir.path() / "shot.png");
    ASSERT_EQ(pic.width, 960);
    ASSERT_EQ(pic.height, 540);
    // The middle of the picture is the lit scene: many shades of many props.
    EXPECT_GT(pic.Colours(300, 150, 660, 450), 150u);
    // The left panel is drawn over it: its corner region is the panel's dark tint, nearly uniform.
    const unsigned char* panel = pic.At(100, 420);
    EXPECT_LT(panel[0] + panel[1] + panel[2], 3 * 80)
        << "panel pixel " << int(panel[0]) << "," << int(panel[1]);
    // The toggle that was clicked shows its check mark now: something green inside its box.
    bool green = false;
    for (int y = 225; y < 285 && !green; ++y)
        for (int x = 130; x < 190 && !green; ++x) {
            const unsigned char* p = pic.At(x, y);
            green = p[1] > 90 && p[1] > p[0] + 40 && p[1] > p[2] + 20;
        }
    EXPECT_TRUE(green) << "the second toggle's check mark is not on screen";
}

}  // namespace
}  // namespace zintra_test
