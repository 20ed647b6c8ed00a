/*
 * Runs small trees of scripted conditions and actions, changes a result between ticks and compares
 * the exact log of starts, ticks, ends and interrupts. This pins down when a composite's abort
 * setting evaluates a finished condition again. A result set for a label stays until it is
 * changed, and Step empties the log, so an expectation covers one tick only.
 */
#include <gtest/gtest.h>

#include "BtTestKit.h"

using namespace platform;
using namespace bt_test;

namespace {

// A null abort leaves the key out, so the composite keeps its default setting. The children text
// must already be comma-separated JSON: Sequence, Self and X give {"type": "Sequence", "abort":
// "Self", "children": [X]}.
std::string Composite(const char* type, const char* abort, const std::string& children) {
    std::string node = R"({"type": ")";
    node += type;
    node += '"';
    if (abort) node += std::string(R"(, "abort": ")") + abort + '"';
    return node + R"(, "children": [)" + children + "]}";
}

TEST_F(TreeTest, SelfAbortInterruptsTheRunningTaskOnceWhenItsConditionChanges) {
    Build(Composite("Selector", "Self", Cond("c") + "," + Act("a")));
    Set("c", F);
    Set("a", R);
    EXPECT_EQ(Step(), "c> c. c< a> a.");
    EXPECT_EQ(Step(), "c> c. c< a.") << "the condition is evaluated again while a runs";
    Set("c", S);
    // There is no "a." here: c is evaluated before the running task, so a is interrupted without
    // another tick.
    EXPECT_EQ(Step(), "c> c. c< a!") << "a ends, interrupted, and the selector takes c's success";
    EXPECT_EQ(lastStatus, S);
    runner->Stop();
    EXPECT_EQ(Script::Take(), "") << "an interrupted task is not ended a second time";
}

TEST_F(TreeTest, SelfAbortInASequenceFailsItWhenTheGuardFails) {
    Build(Composite("Sequence", "Self", Cond("c") + "," + Act("a")));
    Set("a", R);
    EXPECT_EQ(Step(), "c> c. c< a> a.");
    EXPECT_EQ(Step(), "c> c. c< a.");
    Set("c", F);
    EXPECT_EQ(Step(), "c> c. c< a!");
    EXPECT_EQ(lastStatus, F);
}

TEST_F(TreeTest, WithoutAbortsAConditionIsNotEvaluatedAgain) {
    Build(Composite("Sequence", nullptr, Cond("c") + "," + Act("a")));
    Set("a", R);
    EXPECT_EQ(Step(), "c> c. c< a> a.");
    // c has already ended, so its new result goes unread while a keeps the sequence running.
    Set("c", F);
    EXPECT_EQ(Step(), "a.");
}

TEST_F(TreeTest, LowerPriorityAbortTakesOverFromALaterBranch) {
    Build(Composite("Selector", nullptr,
                    Composite("Sequence", "LowerPriority", Cond("c") + "," + Act("x")) + "," + Act("y")));
    Set("c", F);
    Set("x", R);
    Set("y", R);
    EXPECT_EQ(Step(), "c> c. c< y> y.");
    EXPECT_EQ(Step(), "c> c. c< y.") << "the finished branch's condition is evaluated while y runs";
    Set("c", S);
    // c is logged once: the evaluation that triggers the takeover also serves as the sequence's
    // first step, which goes straight on to x.
    EXPECT_EQ(Step(), "c> c. c< y! x> x.") << "y ends before x starts";
    EXPECT_EQ(Step(), "x.") << "lower priority alone does not re-evaluate c while its own branch runs";
    EXPECT_EQ(lastStatus, R);
}

TEST_F(TreeTest, BothAbortsGuardTheirOwnBranchAndTheLowerOnes) {
    Build(Composite("Selector", nullptr,
                    Composite("Sequence", "Both", Cond("c") + "," + Act("x")) + "," + Act("y")));
    Set("x", R);
    Set("y", R);
    EXPECT_EQ(Step(), "c> c. c< x> x.");
    Set("c", F);
    EXPECT_EQ(Step(), "c> c. c< x! y> y.") << "self: x is interrupted and the selector goes on";
    Set("c", S);
    EXPECT_EQ(Step(), "c> c. c< y! x> x.") << "lower priority: back to x";
}

TEST_F(TreeTest, AnInvertedConditionIsReevaluatedToo) {
    // The inverter turns c's failure into success, so a starts. Once c succeeds, the guard counts
    // as failed and so does the sequence.
    Build(Composite("Sequence", "Self", R"({"type": "Inverter", "child": )" + Cond("c") + "}," + Act("a")));
    Set("c", F);
    Set("a", R);
    EXPECT_EQ(Step(), "c> c. c< a> a.");
    Set("c", S);
    EXPECT_EQ(Step(), "c> c. c< a!");
    EXPECT_EQ(lastStatus, F);
}

TEST_F(TreeTest, StopEndsEveryRunningTaskAndTheNextTickStartsAtTheRoot) {
    Build(Composite("Parallel", nullptr,
                    Act("a") + "," + Composite("Sequence", nullptr, Act("b") + "," + Act("c"))));
    Set("a", R);
    Set("c", R);
    EXPECT_EQ(Step(), "a> a. b> b. b< c> c.");
    runner->Stop();
    // b had ended by itself, so only a and c are interrupted, in child order.
    EXPECT_EQ(Script::Take(), "a! c!");
    EXPECT_FALSE(runner->state(0).active);
    EXPECT_EQ(Step(), "a> a. b> b. b< c> c.");
}

}  // namespace
