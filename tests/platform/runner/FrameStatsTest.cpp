// The --bench report: the peak resident memory read from the process status text.
#include <gtest/gtest.h>

#include "platform/runner/FrameStats.h"

namespace {

TEST(FrameStatsTest, PeakResidentIsTheVmHwmLineInKilobytes) {
    struct Case {
        const char* status;
        long kb;
    };
    const Case cases[] = {
        {"Name:\tzintra\nVmPeak:\t  900000 kB\nVmHWM:\t  123456 kB\nVmRSS:\t  100000 kB\n", 123456},
        {"VmHWM:\t0 kB\n", 0},
        {"Name:\tzintra\nVmRSS:\t  100000 kB\n", -1},  // no such line
        {"VmHWM:\tlots\n", -1},                        // damaged value
        {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::FrameStats::PeakResidentKb(c.status), c.kb) << c.status;
}

TEST(FrameStatsTest, ReportEndsWithThePeakResidentMemoryOfThisProcess) {
    platform::FrameStats stats;
    const std::string report = stats.Report();
    EXPECT_NE(report.find("bench: frame      median"), std::string::npos) << report;
    const auto at = report.find("bench: peak resident ");
    ASSERT_NE(at, std::string::npos) << report;
    EXPECT_GT(std::stod(report.substr(at + 21)), 1.0);  // a running test process holds more than 1 MB
}

}  // namespace
