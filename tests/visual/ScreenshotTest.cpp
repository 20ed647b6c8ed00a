// Window mode under a virtual X server: the context comes up, frames are cleared and presented,
// and screenshots (the flag's and the script command's) hold the window's size and its clear colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/ZintraProcess.h"
#include "platform/runner/WindowRunner.h"
#include "support/Picture.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

struct ShotCase {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    std::string shot;  // the PNG the run should leave, relative to its folder
    int width;
    int height;
};

const ShotCase kCases[] = {
    {"FlagAtDefaultSize", {"--frames", "10", "--screenshot", "end.png"}, "", "end.png", 1280, 720},
    {"FlagAtGivenSize",
     {"--frames", "10", "--screenshot", "end.png", "--width", "320", "--height", "200"},
     "",
     "end.png",
     320,
     200},
    {"ScriptCommandMidRun",
     {"--width", "400", "--height", "300"},
     "{\"waitFrames\": 3}\n{\"screenshot\": \"mid.png\"}\n",
     "mid.png",
     400,
     300},
};

bool HasXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

int Channel(float c) {
    return static_cast<int>(std::lround(c * 255));
}

class ScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ScreenshotTest, PngHasTheWindowSizeAndClearColour) {
    if (!HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    const ShotCase& c = GetParam();
    TempDir dir;
    // The game's assets with a start-up scene of no managers and an empty scene to show, so the
    // picture is nothing but the window's clear colour.
    const auto assets = dir.path() / "assets";
    std::filesystem::copy(ZINTRA_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "scenes/Startup.json", std::ios::trunc) << "{\"objects\": []}";
    std::ofstream(assets / "scenes/Blank.json") << "{\"objects\": []}";
    ::setenv("ZINTRA_ASSETS", assets.c_str(), 1);
    std::vector<std::string> args{
        "xvfb-run", "-a", ZINTRA_BINARY, "--data-dir", (dir.path() / "data").string(), "--scene", "Blank"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (!c.script.empty()) {
        std::ofstream(dir.path() / "script.txt") << c.script;
        args.insert(args.end(), {"--script", "script.txt"});
    }

    const ProcessResult run = ZintraProcess(args, dir.path()).Wait();
    ::unsetenv("ZINTRA_ASSETS");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Picture pic = Picture::Load(dir.path() / c.shot);
    ASSERT_GT(pic.width, 0) << "no picture at " << c.shot;
    const int width = pic.width, height = pic.height;
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    const auto clear = platform::WindowRunner::kClearColor;
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{width / 2, height / 2}, std::pair{width - 1, height - 1}}) {
        const unsigned char* p = pic.At(x, y);
        EXPECT_NEAR(p[0], Channel(clear.r), 1) << x << "," << y;
        EXPECT_NEAR(p[1], Channel(clear.g), 1) << x << "," << y;
        EXPECT_NEAR(p[2], Channel(clear.b), 1) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenshotTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zintra_test
