// The horror's disk and the serpent's roll: when the rolling form starts, the shrink clip holding
// the disk back, the attack clip ending the attack, the pause after it and the thresholds that
// select it in the kinds' trees.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/HorrorDiskAttack.h"
#include "behaviour/HorrorEnemy.h"
#include "behaviour/SerpantRollAttack.h"
#include "behaviour/SerpentEnemy.h"
#include "platform/core/GameObject.h"

namespace behaviour_test {
namespace {

using DiskAction = HorrorDiskAttack::Action;
using RollAction = SerpantRollAttack::Action;

// The task tests run an attack on its own, with no sight condition to scan for a target, so the
// helpers set the aim by hand and it does not follow the player afterwards.
class RollingAttackTest : public BehaviourTest {
protected:
    RollingAttackTest() { Bake(); }

    // A horror with its two bodies, aimed at the player (the lowered aim is the player itself).
    HorrorEnemy* MakeHorror(const Vector3& at) {
        auto* horror = MakeCreature<HorrorEnemy>(at);
        horror->goHorror = world->CreateGameObject("HorrorBody", horror->transform());
        horror->goDisk = world->CreateGameObject("Disk", horror->transform());
        horror->goDisk->SetActive(false);
        Aim(horror);
        return horror;
    }
    SerpentEnemy* MakeSerpent(const Vector3& at) {
        auto* serpent = MakeCreature<SerpentEnemy>(at);
        Aim(serpent);
        return serpent;
    }
    void Aim(BehaviourEnemy* enemy) {
        enemy->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
    }
    static bool InState(BehaviourEnemy* enemy, const std::string& state) {
        return enemy->anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    template <class Task> static Task* TaskOf(platform::TreeRunner* runner) {
        return static_cast<Task*>(runner->task(0));
    }
};

struct SwitchRow {
    const char* name;
    float distance;
    bool rolls;
};

// The rows 0.1 either side of twelve pin the switch distance; exactly twelve is not covered. Three
// units is still rolling distance, while AttackEndTest starts at 1.2 and goes to Attacking on its
// first tick, so the serpent's attack reach lies between the two.
const SwitchRow kSwitchRows[] = {
    {"Inside", 11.9f, true},
    {"Outside", 12.1f, false},
    {"Far", 30, false},
    {"Close", 3, true},
};

class RollSwitchTest : public RollingAttackTest, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(RollSwitchTest, HorrorShrinksWithinTwelveUnits) {
    auto* horror = MakeHorror({GetParam().distance, 0, 0});
    horror->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(horror, "HorrorDiskAttack");
    Tick(runner);
    EXPECT_EQ(TaskOf<HorrorDiskAttack>(runner)->action,
              GetParam().rolls ? DiskAction::Disk : DiskAction::Following);
}

TEST_P(RollSwitchTest, SerpentRollsWithinTwelveUnitsAtOnceAndFast) {
    auto* serpent = MakeSerpent({GetParam().distance, 0, 0});
    serpent->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(serpent, "SerpantRollAttack");
    Tick(runner);
    EXPECT_EQ(TaskOf<SerpantRollAttack>(runner)->action,
              GetParam().rolls ? RollAction::Rolling : RollAction::Following);
    // The serpent has no clip to wait for: the tick that starts the roll also raises the speed. At
    // a walk speed of 2 this would be 4.5 when rolling and 2 when following.
    EXPECT_FLOAT_EQ(serpent->agent->speed, serpent->walkSpeed * (GetParam().rolls ? 2.25f : 1));
    EXPECT_FALSE(serpent->agent->isStopped());
}

INSTANTIATE_TEST_SUITE_P(Distances, RollSwitchTest, ::testing::ValuesIn(kSwitchRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RollingAttackTest, TheDiskStaysPutUntilTheShrinkClipEndsThenRollsAsTheDiskBody) {
    auto* horror = MakeHorror({8, 0, 0});
    platform::TreeRunner* runner = RunTask(horror, "HorrorDiskAttack");
    Tick(runner);
    const Vector3 start = Pos(horror);
    TickFor(runner, 1);
    EXPECT_LT(glm::distance(Pos(horror), start), 0.01f) << "no event, no rolling";
    EXPECT_TRUE(horror->goHorror->activeSelf());
    EXPECT_FALSE(horror->goDisk->activeSelf());

    // The test raises the event itself. Speed and bodies are checked before another tick, so the
    // task's handler has to make both changes at the moment of the event and not leave them to its
    // next update.
    horror->AnimEventShrinkComplete();
    EXPECT_FLOAT_EQ(horror->agent->speed, horror->walkSpeed * 2.25f);
    EXPECT_FALSE(horror->goHorror->activeSelf());
    EXPECT_TRUE(horror->goDisk->activeSelf());
    TickFor(runner, 1.2);
    // At the full 2.25 factor 1.2 s would cover 2.7 times the walk speed; the bound asks for 1.2
    // times, which leaves room for speeding up and for arriving at the player.
    EXPECT_GT(glm::distance(Pos(horror), start), horror->walkSpeed * 1.2f) << "faster than walking";
}

TEST_F(RollingAttackTest, ArrivalUnfoldsIntoTheAttackAndSwapsTheBodiesBack) {
    auto* horror = MakeHorror({8, 0, 0});
    platform::TreeRunner* runner = RunTask(horror, "HorrorDiskAttack");
    Tick(runner);
    horror->AnimEventShrinkComplete();
    auto* task = TaskOf<HorrorDiskAttack>(runner);
    for (int frame = 0; frame < 60 * 5 && task->action == DiskAction::Disk; ++frame) Tick(runner);
    ASSERT_EQ(task->action, DiskAction::Attacking);
    EXPECT_TRUE(horror->goHorror->activeSelf());
    EXPECT_FALSE(horror->goDisk->activeSelf());
    EXPECT_TRUE(horror->agent->isStopped());
}

// The attack ends when its clip has played once or another clip takes over, and a 0.4 s idle
// follows before the walk starts again.
struct AttackEndRow {
    const char* name;
    bool interrupted;
    // Counted from 0.05 s after the clip starts, or from the interruption. The later checks want
    // CoolDown to hold 0.3 s after this wait and to be over after 0.45 s, so with a 0.4 s pause
    // the attack has to end within about the last 0.1 s of it: for 0.6 that is roughly 0.55 to
    // 0.65 s into the clip.
    double attackSeconds;  // how long the attack clip plays before the attack is over
};

const AttackEndRow kAttackEndRows[] = {
    {"ClipPlaysOut", false, 0.6},
    {"ClipInterrupted", true, 0.1},
};

class AttackEndTest : public RollingAttackTest, public ::testing::WithParamInterface<AttackEndRow> {};

TEST_P(AttackEndTest, SerpentPausesThenWalksAgain) {
    auto* serpent = MakeSerpent({1.2f, 0, 0});
    serpent->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(serpent, "SerpantRollAttack");
    auto* task = TaskOf<SerpantRollAttack>(runner);
    Tick(runner);
    ASSERT_EQ(task->action, RollAction::Attacking);
    // The attack clip is not playing yet. The task must not take that for the end of the attack,
    // so it has to see the clip start before a different clip counts as an interruption.
    TickFor(runner, 0.3);
    EXPECT_EQ(task->action, RollAction::Attacking) << "waits for the graph to reach the attack";
    serpent->anim->Play("Attack", 0, 0);  // the graph's way from the unfolding clip
    // Gives the task a few ticks with the attack clip playing. If Walk replaced it straight away,
    // the task would not have seen the attack and would go on waiting for it.
    TickFor(runner, 0.05);
    if (GetParam().interrupted) serpent->anim->Play("Walk", 0, 0);
    TickFor(runner, GetParam().attackSeconds);
    ASSERT_EQ(task->action, RollAction::CoolDown);
    EXPECT_TRUE(InState(serpent, "Idle"));
    TickFor(runner, 0.3);
    EXPECT_EQ(task->action, RollAction::CoolDown);
    TickFor(runner, 0.15);
    EXPECT_EQ(task->action, RollAction::Attacking) << "starts over: still in reach, it unfolds again";
}

INSTANTIATE_TEST_SUITE_P(Ends, AttackEndTest, ::testing::ValuesIn(kAttackEndRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RollingAttackTest, TheShrinkHandlerIsOnlyHeldWhileTheTaskRuns) {
    auto* horror = MakeHorror({8, 0, 0});
    platform::TreeRunner* runner = RunTask(horror, "HorrorDiskAttack");
    Tick(runner);
    EXPECT_TRUE(horror->actionShrinkComplete);
    // Stopping has to take the handler back, since it acts for a task that no longer runs. The
    // disk staying inactive below shows that the swap is the handler's work and not the event
    // method's.
    runner->Stop();
    EXPECT_FALSE(horror->actionShrinkComplete);
    horror->AnimEventShrinkComplete();  // nobody listens: nothing happens
    EXPECT_FALSE(horror->goDisk->activeSelf());
}

TEST_F(RollingAttackTest, TheShippedShrinkClipRaisesItsEventOnce) {
    auto* horror = MakeHorror({8, 0, 0});
    horror->anim->controller.Load("animators/creatures/Horror.json");
    int events = 0;
    // No task runs here, so this counter takes the handler's place and counts what the clip
    // raises. A clip without the event would leave the attack waiting in its standing form.
    horror->actionShrinkComplete = [&events] { ++events; };
    horror->PlayState("Shrink");
    for (int frame = 0; frame < 60 * 2; ++frame) world->Step(kFrame);
    EXPECT_EQ(events, 1);
}

// With the thresholds left at -1 the kinds' trees never pick the special attack, however hurt.
struct ThresholdRow {
    const char* name;
    float threshold;
    bool special;
};

const ThresholdRow kTreeThresholds[] = {
    {"Unset", -1, false},
    {"Set", 0.5f, true},
};

class TreeThresholdTest : public RollingAttackTest, public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(TreeThresholdTest, HorrorTree) {
    auto* horror = MakeHorror({10, 0, 0});
    horror->attackRange = 14;
    horror->isHealthLessThanForDiskAttack = GetParam().threshold;
    horror->Init();
    Hurt(horror, 90);
    // The tree is set after the damage, so that it finds the horror already hurt. At 10 units the
    // player is inside both the attack range of 14 and the twelve units of the switch.
    horror->behaviorTree->SetTree("trees/Horror.json");
    bool shrank = false;
    for (int frame = 0; frame < 60 * 3 && !shrank; ++frame) {
        Frames(1);
        shrank = horror->actionShrinkComplete != nullptr;
    }
    EXPECT_EQ(shrank, GetParam().special);
}

TEST_P(TreeThresholdTest, SerpentTree) {
    auto* serpent = MakeSerpent({10, 0, 0});
    serpent->attackRange = 14;
    serpent->isHealthLessThanForRollAttack = GetParam().threshold;
    serpent->Init();
    Hurt(serpent, 90);
    serpent->behaviorTree->SetTree("trees/Serpent.json");
    bool rolled = false;
    for (int frame = 0; frame < 60 * 3 && !rolled; ++frame) {
        Frames(1);
        // The serpent is judged by its speed, not by a held handler: the roll sets 2.25 times the
        // walk speed, and the bound of 2 lies between that and plain walking.
        rolled = serpent->agent->speed > serpent->walkSpeed * 2;
    }
    EXPECT_EQ(rolled, GetParam().special);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TreeThresholdTest, ::testing::ValuesIn(kTreeThresholds),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace behaviour_test
