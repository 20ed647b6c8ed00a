/*
 * Runs animators frame by frame and checks which state they are in, how far it has played and
 * where the pose puts the body. Most tests follow one pattern: Make an animator on a test graph,
 * set parameters or call Play, step the world, then read the state info or the transform.
 * Parameters act when a frame runs, while Play shows in the state info at once, so the frame
 * counts matter. They assume 60 frames a second, and many tests stop one frame short of a change
 * and then step over it. Tables cover the cases that differ only in numbers or names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AnimTestKit.h"
#include "platform/core/Time.h"

using namespace platform;
using anim_test::AnimatorTestBase;

namespace {

class AnimatorTest : public AnimatorTestBase {};

// Each row sets parameters on a fresh animator in Idle; after one frame the layer is in `state`.
struct ParameterRow {
    const char* label;
    std::function<void(Animator&)> set;
    const char* state;
};

class ParameterTransitionTest : public AnimatorTestBase,
                                public ::testing::WithParamInterface<ParameterRow> {};

// One frame is enough, since the fresh animator starts in Idle and the conditions are checked in
// that first step.
TEST_P(ParameterTransitionTest, ConditionsPickTheState) {
    Animator* a = Make("anim/Basic.json");
    GetParam().set(*a);
    Frames(1);
    EXPECT_EQ(State(*a), GetParam().state);
}

// The numeric rows come in pairs around a limit: Mode must equal 9, so 8 stays in Idle, and Pace
// must be above 2, so exactly 2 stays as well.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParameterTransitionTest,
    ::testing::Values(ParameterRow{"nothing", [](Animator&) {}, "Idle"},
                      ParameterRow{"bool", [](Animator& a) { a.SetBool("Walking", true); }, "Walk"},
                      ParameterRow{"trigger", [](Animator& a) { a.SetTrigger("Attack"); }, "Attack"},
                      ParameterRow{"reset trigger",
                                   [](Animator& a) {
                                       a.SetTrigger("Attack");
                                       // No frame runs between the two calls, so no transition
                                       // gets the chance to use the trigger.
                                       a.ResetTrigger("Attack");
                                   },
                                   "Idle"},
                      ParameterRow{"int equals", [](Animator& a) { a.SetInteger("Mode", 9); }, "Die"},
                      ParameterRow{"int not equal", [](Animator& a) { a.SetInteger("Mode", 8); }, "Idle"},
                      ParameterRow{"float greater", [](Animator& a) { a.SetFloat("Pace", 2.5f); }, "Spin"},
                      ParameterRow{"float at threshold", [](Animator& a) { a.SetFloat("Pace", 2); }, "Idle"}),
    [](const auto& row) {
        std::string name = row.param.label;
        // Test names may not contain spaces, so "reset trigger" becomes "reset_trigger".
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(AnimatorTest, TriggerIsSpentByTheTransitionThatUsesIt) {
    Animator* a = Make("anim/Basic.json");
    a->SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(State(*a), "Attack");
    // GetBool also reads triggers: true while one is waiting, false once a transition has used it.
    EXPECT_FALSE(a->GetBool("Attack"));
    RunFor(0.6);  // past the clip's end: back to Idle, and no second attack
    EXPECT_EQ(State(*a), "Idle");
    RunFor(0.5);
    EXPECT_EQ(State(*a), "Idle");
}

TEST_F(AnimatorTest, UnusedTriggerWaitsForAStateThatUsesIt) {
    Animator* a = Make("anim/Basic.json");
    a->SetBool("Walking", true);
    Frames(1);
    a->SetTrigger("Attack");  // Walk has no way to Attack
    Frames(5);
    EXPECT_EQ(State(*a), "Walk");
    // Five frames in a state without a use for it have not cleared the trigger.
    EXPECT_TRUE(a->GetBool("Attack"));
    a->SetBool("Walking", false);
    Frames(2);  // Walk -> Idle, then Idle -> Attack on the waiting trigger
    EXPECT_EQ(State(*a), "Attack");
}

// Exit-time transitions start on the frame whose step reaches the exit time (1/60 s frames).
struct ExitRow {
    const char* state;
    int frames;  // frames until the layer is in Next
};

class ExitTimeTest : public AnimatorTestBase, public ::testing::WithParamInterface<ExitRow> {};

TEST_P(ExitTimeTest, LandsOnTheFrameThatReachesIt) {
    Animator* a = Make("anim/Timing.json");
    // Play enters the state at once, at its start, so every frame stepped from here counts towards
    // the exit time.
    a->Play(GetParam().state);
    // Stopping one frame short pins the exact frame: a transition that comes early fails the first
    // check, a late one the second.
    Frames(GetParam().frames - 1);
    EXPECT_EQ(State(*a), GetParam().state) << "one frame early";
    Frames(1);
    EXPECT_EQ(State(*a), "Next");
    // What the step ran past the exit time already plays in the next state.
    const AnimatorStateInfo left = a->GetCurrentAnimatorStateInfo(0);
    // Cycle shows the remainder: its exit is due after 0.125 s, but eight frames cover 0.133 s, so
    // Next begins about 0.008 s in. Short lands exactly on its exit and leaves nothing over.
    EXPECT_GE(left.normalizedTime, 0);
    EXPECT_LT(left.normalizedTime, 1.0f / 60);
}

// Frames are the exit time times the clip length times 60, rounded up. Long needs 2 * 0.3 * 60 =
// 36, so an exit time above 1 lets a clip that does not loop wait past its end.
INSTANTIATE_TEST_SUITE_P(Rows, ExitTimeTest,
                         ::testing::Values(ExitRow{"Short", 30},   // 0.5 s clip, exit at 1
                                           ExitRow{"Cycle", 8},    // 0.25 s loop, exit at 0.5: 7.5 frames
                                           ExitRow{"Long", 36},    // 0.3 s clip, exit at 2
                                           ExitRow{"Gated", 8}));  // with a condition that holds

TEST_F(AnimatorTest, LoopingExitTimeWaitsForTheNextLoopWhenConditionsComeLate) {
    Animator* a = Make("anim/Timing.json");
    a->SetBool("Leave", false);
    a->Play("Gated");
    Frames(10);  // 0.67 of the loop: past this loop's exit point
    a->SetBool("Leave", true);
    Frames(12);  // 1.47 loops: the next exit point (1.5) not reached yet
    EXPECT_EQ(State(*a), "Gated");
    // Frame 23 is 1.53 loops, the first step past 1.5. The condition has held for twelve frames by
    // now, but is only acted on at the exit point.
    Frames(1);
    EXPECT_EQ(State(*a), "Next");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryState) {
    for (const char* from : {"Idle", "Walk", "Attack", "Spin"}) {
        // A fresh animator for each source state, so no trigger or transition is carried over from
        // the one before.
        Animator* a = Make("anim/Basic.json");
        a->Play(from);
        a->SetTrigger("Hurt");
        Frames(1);
        EXPECT_EQ(State(*a), "Hit") << "from " << from;
    }
}

TEST_F(AnimatorTest, AnyStateRestartsItsTargetOnlyWhenAllowed) {
    Animator* a = Make("anim/Basic.json");
    a->SetTrigger("Hurt");
    // One frame to enter Hit and 30 more to play it, so the clip is well under way when the second
    // trigger comes.
    Frames(31);
    a->SetTrigger("Hurt");  // Hit may not transition to itself
    Frames(1);
    // A restart would have brought the time back to about 0.
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.45f);
    // The refused trigger is still waiting; left set, it could pull the animator back into Hit
    // during the Stagger half of the test.
    a->ResetTrigger("Hurt");

    a->SetTrigger("Shove");
    Frames(31);
    a->SetTrigger("Shove");  // Stagger may
    Frames(1);
    EXPECT_EQ(State(*a), "Stagger");
    // The same 31 frames as before, but this time the clip has gone back to its start.
    EXPECT_LT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
}

// Progress of a 0.5 s transition into a fully fallen pose (lying 0.5 lower, turned 90 degrees).
struct BlendRow {
    int frames;  // after the frame that started it
    float weight;
};

class TransitionBlendTest : public AnimatorTestBase, public ::testing::WithParamInterface<BlendRow> {};

TEST_P(TransitionBlendTest, PoseFollowsTheTransitionWeight) {
    Animator* a = Make("anim/Blend.json");
    a->SetTrigger("Go");
    // The extra frame starts the transition at weight 0. Each later one adds 1/30 of the 0.5 s, so
    // 6 frames give 0.2 and 15 give 0.5.
    Frames(1 + GetParam().frames);
    const float w = GetParam().weight;
    // At full weight the transition is over: Down moves from next to current, and the next state's
    // info is empty.
    EXPECT_EQ(a->IsInTransition(0), w < 1);
    if (w < 1) {
        EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).normalizedTime, w, 1e-4f);
        EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Down"));
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Rest"));
    } else {
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Down"));
        EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).name.empty());
    }
    const Transform* body = Body(*a);
    // Height and tilt follow the same weight: at 0.2 the body is 0.1 lower and turned 18 degrees.
    EXPECT_NEAR(body->localPosition().y, -0.5f * w, 1e-4f);
    const float tilt = glm::degrees(glm::angle(body->localRotation()));
    EXPECT_NEAR(tilt, 90 * w, 0.05f);
}

// The row at 45 frames checks that the pose holds once the transition has ended.
INSTANTIATE_TEST_SUITE_P(Rows, TransitionBlendTest,
                         ::testing::Values(BlendRow{0, 0}, BlendRow{6, 0.2f}, BlendRow{15, 0.5f},
                                           BlendRow{30, 1}, BlendRow{45, 1}));

TEST_F(AnimatorTest, LayerWeightScalesItsPose) {
    Animator* a = Make("anim/Blend.json");
    EXPECT_EQ(a->GetLayerIndex("Overlay"), 1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0) << "the graph's weight";
    // The weights go down as well as up, so a pose that piled up from frame to frame would miss
    // the last value.
    for (float w : {0.0f, 0.25f, 1.0f, 0.5f}) {
        a->SetLayerWeight(1, w);
        Frames(1);
        EXPECT_FLOAT_EQ(a->GetLayerWeight(1), w);
        EXPECT_NEAR(Body(*a)->localPosition().y, -0.5f * w, 1e-4f) << "weight " << w;
    }
}

TEST_F(AnimatorTest, AdditiveLayerAddsToTheLayersBelowItAndOverrideReplacesThem) {
    // Base: lowered by 0.5 (fallen). Upper layer: raised by 1 (a jump at its apex, held).
    const std::string graph = R"({"layers": [
        {"name": "Base", "states": [{"name": "Down", "length": 0.01, "pose": "fall"}]},
        {"name": "Up", "blending": "BLEND", "weight": 0.5,
         "states": [{"name": "Apex", "length": 1000, "loop": true, "pose": "jump"}]}]})";
    struct Row {
        const char* blending;
        float y;
    };
    // At weight 0.5 the additive layer adds half its jump to the full fall: -0.5 + 0.5 = 0.
    // Override mixes the two halves instead: -0.25 + 0.5 = 0.25.
    for (const Row& row : {Row{"Additive", -0.5f + 0.5f * 1}, Row{"Override", 0.5f * -0.5f + 0.5f * 1}}) {
        std::string text = graph;
        // The search is case-sensitive, so it finds the placeholder value and not the "blending"
        // key in front of it.
        text.replace(text.find("BLEND"), 5, row.blending);
        Animator* a = Make("anim/Basic.json");
        a->controller.Set(AnimatorGraph::Compile("anim/Layers.json", text));
        a->Play("Apex", 1, 0.5f);  // the jump's apex
        // This frame is longer than the 0.01 s base clip, so the fall is complete, while the 1000
        // s jump hardly leaves its apex.
        Frames(1);
        EXPECT_NEAR(Body(*a)->localPosition().y, row.y, 1e-3f) << row.blending;
    }
}

// Play jumps at once, cancels a transition, and starts from the start unless told a time.
struct PlayRow {
    const char* label;
    float time;  // Animator::kFromStart or a normalized time
    float expected;
};

class PlayTest : public AnimatorTestBase, public ::testing::WithParamInterface<PlayRow> {};

TEST_P(PlayTest, SetsTheNormalizedTime) {
    Animator* a = Make("anim/Basic.json");
    a->SetBool("Walking", true);
    a->Play("Walk");
    // Moves Walk to about 0.67, so a Play that failed to reset the time would show.
    Frames(20);
    a->Play("Walk", 0, GetParam().time);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Walk"));
    // Read before any frame runs. The time is kept as given, so 2.25 is not wrapped to 0.25.
    EXPECT_FLOAT_EQ(info.normalizedTime, GetParam().expected);
    Frames(3);  // 0.05 s of a 0.5 s clip
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, GetParam().expected + 0.1f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayTest,
                         ::testing::Values(PlayRow{"from_start", Animator::kFromStart, 0},
                                           PlayRow{"zero", 0, 0}, PlayRow{"middle", 0.5f, 0.5f},
                                           PlayRow{"later_loop", 2.25f, 2.25f}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(AnimatorTest, NormalizedTimeGrowsOverLoopsAndStaysFrozenAtTimeScaleZero) {
    Animator* a = Make("anim/Basic.json");
    a->SetBool("Walking", true);
    a->Play("Walk");
    RunFor(1.25);
    // 1.25 s of a 0.5 s loop is 2.5: whole loops are counted in, not dropped at each wrap.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-3f);
    Time::timeScale = 0;
    Frames(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-3f);
    Time::timeScale = 1;
    a->speed = 2;
    a->SetFloat("Pace", 0.5f);  // Walk has no speed parameter: only the animator's speed counts
    // 15 frames are 0.25 s, doubled to 0.5 s by the animator's speed: one more loop, from 2.5 to
    // 3.5.
    Frames(15);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f, 1e-3f);
}

TEST_F(AnimatorTest, SpeedParameterScalesItsState) {
    Animator* a = Make("anim/Basic.json");
    // Pace does two jobs here: being above 2 it leads into Spin, and it is then the speed Spin
    // plays at.
    a->SetFloat("Pace", 3);
    Frames(1);
    ASSERT_EQ(State(*a), "Spin");
    Frames(20);
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // 20 frames are a third of a second, which at speed 3 plays one full second of the clip.
    EXPECT_NEAR(info.normalizedTime, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 3);
    EXPECT_TRUE(info.loop);
}

// Unknown names log once and change nothing.
struct UnknownRow {
    const char* label;
    std::function<void(Animator&)> call;
};

class UnknownNameTest : public AnimatorTestBase, public ::testing::WithParamInterface<UnknownRow> {};

TEST_P(UnknownNameTest, WarnsOnceAndDoesNothing) {
    Animator* a = Make("anim/Basic.json");
    a->SetBool("Walking", true);
    a->Play("Walk");
    Frames(3);
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    anim_test::WarningCatcher warnings;
    GetParam().call(*a);
    // The same call again: the second one must not add a warning.
    GetParam().call(*a);
    ASSERT_EQ(warnings.lines.size(), 1u);
    // rfind from position 0 matches only at the very start, so this checks the prefix.
    EXPECT_EQ(warnings.lines[0].rfind("Animator : ", 0), 0u) << warnings.lines[0];
    EXPECT_EQ(State(*a), "Walk");
    // No frame has run since before was read, so even a small change would come from the call
    // itself.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

// WrongType uses a name that does exist, but Walking is a bool, so setting it as an integer is
// refused like an unknown name. Layers 3 and 7 lie outside the graph's single layer.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnknownNameTest,
    ::testing::Values(UnknownRow{"SetBool", [](Animator& a) { a.SetBool("NoSuchBool", true); }},
                      UnknownRow{"SetTrigger", [](Animator& a) { a.SetTrigger("NoSuchTrigger"); }},
                      UnknownRow{"GetFloat", [](Animator& a) { EXPECT_EQ(a.GetFloat("NoSuchFloat"), 0); }},
                      UnknownRow{"WrongType", [](Animator& a) { a.SetInteger("Walking", 1); }},
                      UnknownRow{"Play", [](Animator& a) { a.Play("NoSuchState"); }},
                      UnknownRow{"PlayOtherLayer", [](Animator& a) { a.Play("Idle", 3); }},
                      UnknownRow{"LayerWeight", [](Animator& a) { a.SetLayerWeight(7, 1); }}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(AnimatorTest, QueriesAnswerWithoutSideEffects) {
    Animator* a = Make("anim/Basic.json");
    EXPECT_TRUE(a->HasState(0, "Attack"));
    // Layer -1 finds the state without the caller naming its layer.
    EXPECT_TRUE(a->HasState(-1, "Spin"));
    EXPECT_FALSE(a->HasState(0, "Fly"));
    EXPECT_TRUE(a->HasParameter("Pace"));
    EXPECT_FALSE(a->HasParameter("Fly"));
    EXPECT_EQ(a->layerCount(), 1);
    EXPECT_FLOAT_EQ(a->GetFloat("Pace"), 1) << "the graph's default";
    a->Play("Walk");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("Moving"));
    EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(AnimatorTest, BodyDefaultsToTheChildNamedBodyAndReturnsToRestWhenDisabled) {
    Animator* a = Make("anim/Blend.json");
    Transform* body = Body(*a);
    // Raised before the first frame, so 1 is the rest height the pose is added to: 1 - 0.5 = 0.5.
    body->SetLocalPosition({0, 1, 0});
    a->SetLayerWeight(1, 1);
    Frames(2);
    EXPECT_EQ(a->bodyTransform(), body);
    EXPECT_NEAR(body->localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(0, 0, 0)) << "the object itself stays put";
    a->SetEnabled(false);
    // Checked without stepping a frame: disabling puts the body back at once.
    EXPECT_NEAR(body->localPosition().y, 1, 1e-5f);
    EXPECT_NEAR(glm::angle(body->localRotation()), 0, 1e-3f);
    a->SetEnabled(true);  // starts over from the graph's defaults
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0);
}

TEST_F(AnimatorTest, WithoutABodyChildThePoseMovesTheObjectOnTopOfItsOwnMovement) {
    GameObject* go = world->CreateGameObject("Bare");
    auto* a = go->AddComponent<Animator>();
    a->controller.Load("anim/Blend.json");
    a->SetLayerWeight(1, 1);
    Frames(1);
    EXPECT_NEAR(go->transform()->localPosition().y, -0.5f, 1e-4f);
    // Moved between two frames, so the animator must not write back a position it stored earlier.
    go->transform()->Translate({0, 0, 3}, Space::World);  // something else moves it meanwhile
    a->SetLayerWeight(1, 0.5f);
    Frames(1);
    // The old offset is taken off before the new one goes on: stacking them would give -0.75.
    EXPECT_NEAR(go->transform()->localPosition().y, -0.25f, 1e-4f);
    EXPECT_NEAR(go->transform()->localPosition().z, 3, 1e-4f);
}

}  // namespace
