// A --bench run leaves the frames --bench-skip names out of its figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

// Runs the game headless with --bench-skip and checks the frame count its bench output reports,
// then checks that a misuse of the option ends in exit code 2 with a message.
TEST(BenchSkipRunTest, CountsOnlyTheFramesAfterTheSkippedOnes) {
    struct Case {
        const char* skip;
        const char* frames;
    };
    // Both rows run 60 frames: skipping 20 leaves 40, and skipping 0.5s leaves 30, so a headless
    // second counts as 60 frames.
    const Case cases[] = {{"20", "bench: 40 frames"}, {"0.5s", "bench: 30 frames"}};
    for (const auto& c : cases) {
        TempDir dir;
        const std::vector<std::string> args = {"--headless",   "--data-dir", (dir.path() / "data").string(),
                                               "--frames",     "60",         "--bench",
                                               "--bench-skip", c.skip};
        const ProcessResult run = RunZintra(args, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(c.frames), std::string::npos) << c.skip << "\n" << run.out;
    }
}

TEST(BenchSkipRunTest, NeedsBenchAndAValidAmount) {
    // The first row has a valid amount but no --bench; the second has --bench but an amount that
    // is no number.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--frames", "5", "--bench-skip", "10"},
          std::vector<std::string>{"--headless", "--frames", "5", "--bench", "--bench-skip", "ten"}}) {
        TempDir dir;
        const ProcessResult run = RunZintra(args, dir.path());
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find("--bench"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace zintra_test
