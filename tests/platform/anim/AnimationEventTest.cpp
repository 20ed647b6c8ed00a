#include <gtest/gtest.h>

#include "AnimTestKit.h"

using namespace platform;
using anim_test::AnimatorTestBase;
using Calls = std::vector<std::string>;

namespace {

class AnimationEventTest : public AnimatorTestBase {};

// Walk loops every 0.5 s with steps at 0.25 and 0.75: each loop calls OnStep(1) then OnStep(2),
// however many loops a single frame covers.
struct SpeedRow {
    float speed;
    int frames;
    int loops;      // whole loops the frames cover, each with both steps
    bool halfLoop;  // plus the first step of one more loop
};

class EventsPerLoopTest : public AnimatorTestBase, public ::testing::WithParamInterface<SpeedRow> {};

TEST_P(EventsPerLoopTest, EachEventOncePerLoop) {
    Animator* a = Make("anim/Basic.json");
    a->SetBool("Walking", true);
    a->Play("Walk");
    a->speed = GetParam().speed;
    Frames(GetParam().frames);
    Calls expected;
    for (int i = 0; i < GetParam().loops; ++i) expected.insert(expected.end(), {"OnStep:1", "OnStep:2"});
    if (GetParam().halfLoop) expected.push_back("OnStep:1");
    EXPECT_EQ(recorder->calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, EventsPerLoopTest,
                         ::testing::Values(SpeedRow{1, 60, 2, false},     // normalized 2.0
                                           SpeedRow{1, 68, 2, true},      // 2.27: just past a step
                                           SpeedRow{4.1f, 30, 4, false},  // 4.1, frames of 0.14
                                           SpeedRow{45, 4, 6, false},     // 1.5 loops per frame
                                           SpeedRow{60, 3, 6, false}));   // a frame ends on each loop's end

TEST_F(AnimationEventTest, AttackEventsFireOnceAtTheirTimesIncludingTheLastFrame) {
    Animator* a = Make("anim/Basic.json");
    a->SetTrigger("Attack");
    RunFor(2);
    EXPECT_EQ(recorder->calls, (Calls{"AnimEventAttack", "AnimEventAttackComplete"}));
    ASSERT_EQ(recorder->stateTimes.size(), 2u);
    // Seen from the handler, the state is at the event's time or at most one frame past it.
    const float frame = 1.0f / 60 / 0.5f;
    EXPECT_GE(recorder->stateTimes[0], 0.4f - 1e-5f);
    EXPECT_LT(recorder->stateTimes[0], 0.4f + frame);
    EXPECT_GE(recorder->stateTimes[1], 1 - 1e-5f);
    EXPECT_EQ(State(*a), "Idle");
}

TEST_F(AnimationEventTest, ArgumentsReachTheHandlers) {
    const char* graph = R"({"layers": [{"name": "L", "states": [{"name": "Talk", "length": 1, "events": [
        {"time": 0, "function": "Shout", "stringParameter": "hey"},
        {"time": 0.1, "function": "Scale", "floatParameter": 1.5},
        {"time": 0.2, "function": "Inspect"},
        {"time": 0.3, "function": "OnStep", "intParameter": 7}]}]}]})";
    Animator* a = Make("anim/Basic.json");
    a->controller.Set(AnimatorGraph::Compile("anim/Talk.json", graph));
    RunFor(0.5);
    EXPECT_EQ(recorder->calls, (Calls{"Shout:hey", "Scale:15", "Inspect:Talk", "OnStep:7"}));
}

TEST_F(AnimationEventTest, EveryReceiverThatKnowsTheNameIsCalled) {
    Animator* a = Make("anim/Basic.json");
    auto* second = a->gameObject()->AddComponent<anim_test::EventRecorder>();
    a->SetTrigger("Attack");
    RunFor(1);
    EXPECT_EQ(second->calls, recorder->calls);
    EXPECT_EQ(second->calls.size(), 2u);
}

TEST_F(AnimationEventTest, EventNobodyAnswersIsWarnedOnce) {
    const char* graph = R"({"layers": [{"name": "L", "states": [{"name": "Hum", "length": 0.25, "loop": true,
        "events": [{"time": 0.5, "function": "NobodyHasThis"}]}]}]})";
    Animator* a = Make("anim/Basic.json");
    a->controller.Set(AnimatorGraph::Compile("anim/Hum.json", graph));
    anim_test::WarningCatcher warnings;
    RunFor(1);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("Animator : no component answers the animation event 'NobodyHasThis'"),
              std::string::npos)
        << warnings.lines[0];
}

// A handler that replays its state: the rest of the step belongs to the new playback.
class Replayer : public Component, public AnimationEventReceiver {
    ZINTRA_COMPONENT(Replayer)
public:
    int calls = 0;
    void AnimationEvents(AnimationEventTable& t) override { t.Add("OnStep", &Replayer::OnStep); }
    void OnStep(int) {
        ++calls;
        GetComponent<Animator>()->Play("Walk", 0, 0);
    }
};

TEST_F(AnimationEventTest, HandlerMayRestartTheStateOrDisableTheAnimator) {
    Animator* a = Make("anim/Basic.json");
    auto* replayer = a->gameObject()->AddComponent<Replayer>();
    a->SetBool("Walking", true);
    a->Play("Walk");
    a->speed = 60;  // every frame would pass several steps
    Frames(3);
    EXPECT_EQ(replayer->calls, 3) << "one step per frame: each one restarts the clip";
    a->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(replayer->calls, 3);
}

}  // namespace
