// When a run ends: frame and time limits, the script's end and its quit.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "platform/runner/RunLimits.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/ScriptDriver.h"
#include "platform/runner/ScriptParser.h"
#include "support/WorldTest.h"

namespace {

struct LimitCase {
    const char* name;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::string> script;  // nullopt: no script
    // Both the number of world frames stepped and the count handed to Reached.
    int framesRun;
    bool over;
};

// The world steps 60 frames a second, so a 1.0 second limit is reached at frame 60 and not at 59.
// waitFrames 2 starts in frame 1 and ends in frame 3, which finishes a run that has no limit. With
// a limit of 10 the run goes on after its script has ended, while quit ends it in frame 1 despite
// a limit of 1000.
const LimitCase kCases[] = {
    {"BeforeFrameLimit", 5, {}, {}, 4, false},
    {"AtFrameLimit", 5, {}, {}, 5, true},
    {"BeforeSecondsLimit", {}, 1.0, {}, 59, false},
    {"AtSecondsLimit", {}, 1.0, {}, 60, true},
    {"NoLimitNoScriptGoesOn", {}, {}, {}, 600, false},
    {"ScriptEndEndsUnlimitedRun", {}, {}, "{\"waitFrames\": 2}", 3, true},
    {"ScriptStillRunning", {}, {}, "{\"waitFrames\": 2}", 2, false},
    {"FrameLimitOutlastsScript", 10, {}, "{\"waitFrames\": 1}", 5, false},
    {"QuitBeatsFrameLimit", 1000, {}, "{\"quit\": true}\n{\"wait\": 100}", 1, true},
};

class RunLimitsTest : public zintra_test::WorldTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RunLimitsTest, ReachedAfterFrames) {
    const LimitCase& c = GetParam();
    platform::RunOptions options;
    options.frames = c.frames;
    options.seconds = c.seconds;
    // Stays null for the rows without a script, and RunLimits takes that as no script to wait for.
    platform::ScriptDriver* driver = nullptr;
    if (c.script) {
        std::istringstream in(*c.script);
        driver = world->AddSystem<platform::ScriptDriver>(*world, platform::ScriptParser::Parse(in));
    }
    const platform::RunLimits limits(options, driver);
    Frames(c.framesRun);
    EXPECT_EQ(limits.Reached(c.framesRun), c.over);
}

INSTANTIATE_TEST_SUITE_P(Rows, RunLimitsTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
