// --bench-skip: frames or seconds left out of a --bench run, and the hint at the two-core floor.
#include <gtest/gtest.h>

#include <string>

#include "platform/runner/BenchSkip.h"
#include "platform/runner/FrameStats.h"

namespace {

using platform::BenchSkip;

// A whole number means frames and a number ending in "s" means seconds; the other field stays 0.
// "infs" and " 4" are listed because common number parsers accept "inf" and leading blanks.
TEST(BenchSkipTest, ParsesFramesOrSecondsAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool valid;
        long long frames;
        double seconds;
    };
    const Case cases[] = {
        {"120", true, 120, 0}, {"0", true, 0, 0},      {"2.5s", true, 0, 2.5}, {"3s", true, 0, 3},
        {"", false, 0, 0},     {"s", false, 0, 0},     {"-5", false, 0, 0},    {"1.5", false, 0, 0},
        {"12x", false, 0, 0},  {"2.5ss", false, 0, 0}, {" 4", false, 0, 0},    {"infs", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto skip = BenchSkip::Parse(c.text);
        // Asserted so that a wrongly refused text stops here and is not read through an empty
        // optional.
        ASSERT_EQ(skip.has_value(), c.valid) << c.text;
        if (!skip) continue;
        EXPECT_EQ(skip->frames, c.frames) << c.text;
        EXPECT_DOUBLE_EQ(skip->seconds, c.seconds) << c.text;
    }
}

// Frames are numbered from 1 and the limit itself is still skipped: with 3 frames, frame 3 is left
// out and frame 4 counts. The same holds for time, where 1.0 s is out and 61/60 s is in.
TEST(BenchSkipTest, LeavesOutTheFirstFramesOrSecondsOnly) {
    const BenchSkip none;
    EXPECT_FALSE(none.Skips(1, 1.0 / 60));
    const BenchSkip frames{3, 0};
    EXPECT_TRUE(frames.Skips(3, 0.05));
    EXPECT_FALSE(frames.Skips(4, 0.066));
    const BenchSkip seconds{0, 1.0};
    EXPECT_TRUE(seconds.Skips(60, 60 * (1.0 / 60)));
    EXPECT_FALSE(seconds.Skips(61, 61.0 / 60));
}

// The hint stays away only when at most two cores are usable and the thread setting is at most 2
// as well. Two usable cores with no setting, or with "8", still bring it up.
TEST(BenchSkipTest, HintsAtTheTwoCoreFloorWhenTheRunMayUseMore) {
    struct Case {
        int usable, machine;
        const char* threads;
        bool hint;
    };
    const Case cases[] = {
        {15, 15, nullptr, true}, {15, 15, "2", true}, {4, 15, "2", true}, {2, 15, "2", false},
        {2, 15, nullptr, true},  {2, 2, "8", true},   {1, 1, "1", false},
    };
    for (const auto& c : cases) {
        const std::string hint = platform::FrameStats::CoreHint(c.usable, c.machine, c.threads);
        EXPECT_EQ(!hint.empty(), c.hint) << c.usable << " " << (c.threads ? c.threads : "-");
        if (c.hint) {
            EXPECT_NE(hint.find("taskset -c 0,1 env LP_NUM_THREADS=2"), std::string::npos) << hint;
        }
    }
}

}  // namespace
