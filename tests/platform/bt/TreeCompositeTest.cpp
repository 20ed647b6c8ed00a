/*
 * Ticks sequences, selectors and parallels over scripted actions and checks which children ran, in
 * what order, and what the composite returned. The two tables cover single ticks: a row sets the
 * results of a, b and c, builds the tree and compares one Step. The other tests keep one runner
 * over several ticks to check what it remembers between them: the running child, finished children
 * and which tasks are awake. Step must come before a check of lastStatus, because it is what
 * updates it.
 */
#include <gtest/gtest.h>

#include "BtTestKit.h"

using namespace platform;
using namespace bt_test;

namespace {

// One tick of a composite over children a, b, c with the given results: who ran, in which order,
// and what the composite returned.
struct CompositeRow {
    const char* name;
    const char* composite;
    // Set for children that should not be reached too, so a wrongly run child would show up in the
    // log.
    TaskStatus a, b, c;
    // Compared exactly, so a child missing here must not have been started.
    const char* log;
    TaskStatus result;
};

class CompositeOrderTest : public TreeTest, public ::testing::WithParamInterface<CompositeRow> {};

// With a Sequence and results S, F, S, a succeeds, b fails and decides, and c is never started:
// the log stops at "b<" and the result is Failure.
TEST_P(CompositeOrderTest, RunsChildrenInOrderAndStopsAtTheDecidingOne) {
    const CompositeRow& row = GetParam();
    Build(std::string(R"({"type": ")") + row.composite + R"(", "children": [)" + Act("a") + "," + Act("b") +
          "," + Act("c") + "]}");
    Set("a", row.a);
    Set("b", row.b);
    Set("c", row.c);
    EXPECT_EQ(Step(), row.log);
    EXPECT_EQ(lastStatus, row.result);
}

// A child that returns Running has no "<" in its log, since it has not ended.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompositeOrderTest,
    ::testing::Values(CompositeRow{"SequenceAllSucceed", "Sequence", S, S, S, "a> a. a< b> b. b< c> c. c<",
                                   S},
                      CompositeRow{"SequenceStopsAtFailure", "Sequence", S, F, S, "a> a. a< b> b. b<", F},
                      CompositeRow{"SequenceWaitsOnRunning", "Sequence", R, S, S, "a> a.", R},
                      CompositeRow{"SelectorStopsAtSuccess", "Selector", F, S, F, "a> a. a< b> b. b<", S},
                      CompositeRow{"SelectorAllFail", "Selector", F, F, F, "a> a. a< b> b. b< c> c. c<", F},
                      CompositeRow{"SelectorWaitsOnRunning", "Selector", F, R, S, "a> a. a< b> b.", R}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TreeTest, ARunningTaskIsResumedNotRestarted) {
    Build(R"({"type": "Sequence", "children": [)" + Act("a") + "," + Act("b") + "]}");
    Set("a", R);
    EXPECT_EQ(Step(), "a> a.");
    EXPECT_EQ(Step(), "a.") << "the same task goes on: no second start, no end";
    EXPECT_EQ(Step(), "a.");
    Set("a", S);
    Set("b", R);
    // a ends and b starts within one tick: a success moves the sequence on at once instead of
    // waiting for the next tick.
    EXPECT_EQ(Step(), "a. a< b> b.") << "the sequence goes on from where it was";
    EXPECT_EQ(Step(), "b.");
    Set("b", S);
    EXPECT_EQ(Step(), "b. b<");
    EXPECT_EQ(lastStatus, S);
    EXPECT_EQ(Step(), "a> a. a< b> b. b<") << "a finished root starts again on the next tick";
}

TEST_F(TreeTest, TasksWakeOnceBeforeTheirFirstTick) {
    Build(R"({"type": "Sequence", "children": [)" + Act("a") + "," + Act("b") + "]}");
    EXPECT_TRUE(Script::awakened.empty()) << "nothing wakes before the tree first ticks";
    // Both actions succeed by default, so these two steps are two full runs. With the Stop and a
    // third run after them, a count of 1 shows that neither restarting nor stopping wakes a task
    // again.
    Step();
    Step();
    runner->Stop();
    Step();
    EXPECT_EQ(Script::awakened["a"], 1);
    EXPECT_EQ(Script::awakened["b"], 1) << "a task the tree has not reached yet is awake too";
}

// A parallel over a, b, c ticks them all each tick; its policies decide when it is done.
struct ParallelRow {
    const char* name;
    const char* success;
    const char* failure;
    TaskStatus a, b, c;
    TaskStatus result;
    const char* log;
};

class ParallelPolicyTest : public TreeTest, public ::testing::WithParamInterface<ParallelRow> {};

// The children are ticked first and the policies applied afterwards. With All/One and results R,
// F, S, b's failure decides, yet c still gets its tick and only then is a interrupted, giving "c>
// c. c< a!".
TEST_P(ParallelPolicyTest, PoliciesDecideAndEndTheRest) {
    const ParallelRow& row = GetParam();
    Build(std::string(R"({"type": "Parallel", "success": ")") + row.success + R"(", "failure": ")" +
          row.failure + R"(", "children": [)" + Act("a") + "," + Act("b") + "," + Act("c") + "]}");
    Set("a", row.a);
    Set("b", row.b);
    Set("c", row.c);
    EXPECT_EQ(Step(), row.log);
    EXPECT_EQ(lastStatus, row.result);
}

// S, F, R under One/One meets both policies in one tick, and failure wins. S, F, S under All/All
// meets neither with no child left running, and that also counts as failure.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParallelPolicyTest,
    ::testing::Values(
        ParallelRow{"AllMustSucceed", "All", "One", S, S, S, S, "a> a. a< b> b. b< c> c. c<"},
        ParallelRow{"AllSucceedStillRunning", "All", "One", S, R, S, R, "a> a. a< b> b. c> c. c<"},
        ParallelRow{"OneFailureFailsAndEndsTheRunning", "All", "One", R, F, S, F,
                    "a> a. b> b. b< c> c. c< a!"},
        ParallelRow{"OneSuccessSucceeds", "One", "All", R, S, R, S, "a> a. b> b. b< c> c. a! c!"},
        ParallelRow{"AllMustFail", "One", "All", F, F, R, R, "a> a. a< b> b. b< c> c."},
        ParallelRow{"AllFailed", "One", "All", F, F, F, F, "a> a. a< b> b. b< c> c. c<"},
        ParallelRow{"FailureWinsATie", "One", "One", S, F, R, F, "a> a. a< b> b. b< c> c. c!"},
        ParallelRow{"MixedEndWithoutPolicyFails", "All", "All", S, F, S, F, "a> a. a< b> b. b< c> c. c<"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TreeTest, ParallelDoesNotRerunAFinishedChild) {
    // No policies are given, so the defaults apply: success needs all children, failure needs one.
    Build(R"({"type": "Parallel", "children": [)" + Act("a") + "," + Act("b") + "]}");
    Set("b", R);
    EXPECT_EQ(Step(), "a> a. a< b> b.");
    EXPECT_EQ(Step(), "b.") << "a already succeeded in this run of the parallel";
    Set("b", S);
    // a's success from the first tick still counts, so b's success completes the parallel.
    EXPECT_EQ(Step(), "b. b<");
    EXPECT_EQ(lastStatus, S);
}

}  // namespace
