// The game's window carries its icon where a desktop looks for it: the window manager's icon
// property holds a 128 x 128 picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

bool Has(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(WindowIconTest, TheWindowCarriesTheGamesIcon) {
    if (!Has("xvfb-run") || !Has("xprop")) GTEST_SKIP() << "needs xvfb-run and xprop (x11-utils)";
    TempDir dir;
    // The game runs on a virtual display while xprop, on the same display, waits for its window.
    const std::string data = (dir.path() / "data").string();
    const std::string inner =
        std::string(ZINTRA_BINARY) + " --data-dir " + data +
        " --seconds 30 & game=$!; for i in $(seq 100); do "
        "xprop -name Zintra _NET_WM_ICON > icon.txt 2>/dev/null && break; sleep 0.2; done; "
        "kill $game; wait $game; head -c 60 icon.txt";
    const ProcessResult run = ZintraProcess({"xvfb-run", "-a", "sh", "-c", inner}, dir.path()).Wait();
    EXPECT_NE(run.out.find("Icon (128 x 128)"), std::string::npos) << run.out << run.err;
}

}  // namespace
}  // namespace zintra_test
