#include <gtest/gtest.h>

#include <vector>

#include "BtTestKit.h"

using namespace platform;
using namespace bt_test;

namespace {

// A decorator over task a, ticked once per entry of `child`: a returns child[i] on tick i, and the
// decorator must return result[i]; `starts` counts how often a was started in all.
struct DecoratorRow {
    const char* name;
    const char* decorator;  // the node without its child
    std::vector<TaskStatus> child;
    std::vector<TaskStatus> result;
    int starts;
};

class DecoratorTest : public TreeTest, public ::testing::WithParamInterface<DecoratorRow> {};

TEST_P(DecoratorTest, ResultsTickByTick) {
    const DecoratorRow& row = GetParam();
    Build(std::string(row.decorator) + R"(, "child": )" + Act("a") + "}");
    int starts = 0;
    for (std::size_t i = 0; i < row.child.size(); ++i) {
        Set("a", row.child[i]);
        const std::string log = Step(0.25f);
        for (std::size_t at = log.find("a>"); at != std::string::npos; at = log.find("a>", at + 1)) ++starts;
        EXPECT_EQ(lastStatus, row.result[i]) << "tick " << i << ": " << log;
    }
    EXPECT_EQ(starts, row.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecoratorTest,
    ::testing::Values(
        DecoratorRow{"InverterFlipsResults", R"({"type": "Inverter")", {S, F, R, S}, {F, S, R, F}, 3},
        DecoratorRow{
            "RepeatCountsRuns", R"({"type": "Repeat", "count": 3)", {S, F, R, S, S}, {R, R, R, S, R}, 4},
        DecoratorRow{"RepeatForEver", R"({"type": "Repeat")", {S, S, S, F}, {R, R, R, R}, 4},
        DecoratorRow{"UntilSuccess", R"({"type": "UntilSuccess")", {F, R, F, S, F}, {R, R, R, S, R}, 4},
        DecoratorRow{"UntilFailure", R"({"type": "UntilFailure")", {S, S, R, F}, {R, R, R, F}, 3},
        // 0.25 s ticks: after the child ends the cooldown refuses it for 0.6 s, starting it again on
        // the third tick after.
        DecoratorRow{"CooldownRefusesThenRunsAgain",
                     R"({"type": "Cooldown", "seconds": 0.6)",
                     {S, S, S, S, F, S},
                     {S, F, F, S, F, F},
                     2},
        DecoratorRow{"CooldownPassesRunningThrough",
                     R"({"type": "Cooldown", "seconds": 0.6)",
                     {R, R, S, S},
                     {R, R, S, F},
                     1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TreeTest, RepeatRunsAQuickChildOncePerTick) {
    Build(R"({"type": "Repeat", "child": )" + Act("a") + "}");
    EXPECT_EQ(Step(), "a> a. a<");
    EXPECT_EQ(Step(), "a> a. a<") << "no loop within one tick";
}

TEST_F(TreeTest, AnInterruptedCooldownChildStillCoolsDown) {
    Build(R"({"type": "Parallel", "children": [)" + Act("stop") +
          R"(, {"type": "Cooldown", "seconds": 1, "child": )" + Act("a") + "}]}");
    Set("stop", R);
    Set("a", R);
    EXPECT_EQ(Step(0.1f), "stop> stop. a> a.");
    Set("stop", F);
    EXPECT_EQ(Step(0.1f), "stop. stop< a. a!");
    Set("stop", R);
    EXPECT_EQ(Step(0.1f), "stop> stop. stop!")
        << "a was interrupted, so its cooldown refuses it and the parallel fails";
}

}  // namespace
