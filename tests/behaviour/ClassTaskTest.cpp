// The creature tasks' timings and edge cases: strike intervals, the hopping approach, the change of
// position, the self-explosion, the class-1 alarm and the health threshold.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/Class1CallNearByEnemy.h"
#include "behaviour/Class3EnemyChangePosition.h"
#include "behaviour/Class3JumpAttackPlayer.h"
#include "behaviour/HorrorEnemy.h"
#include "behaviour/IsHealthLessThan.h"

namespace behaviour_test {
namespace {

// Each test puts one creature task in a small tree, ticks it frame by frame and reads the outcome
// from the animator state, the colliders, the health or the call flags. Strike and hop timing goes
// through CountEntries, which ticks the runner and steps the world itself; the other tests advance
// with Tick and TickFor. The runner, the task and the creature keep their state between two counts
// in a test, so a later count starts at the second where the earlier one ended. Stop followed by a
// tick is how a test restarts a task. The health threshold cases reuse this fixture with a table
// of rows.
class ClassTaskTest : public BehaviourTest {
protected:
    // Runs before each test body, so the bake comes before any creature is made.
    ClassTaskTest() { Bake(); }

    // Counts the frames in which the body enters `state` over `seconds` while the tree ticks.
    int CountEntries(platform::TreeRunner* runner, BehaviourEnemy* enemy, const std::string& state,
                     double seconds) {
        // A state already playing when the count begins is not an entry, which is why `inside`
        // starts from the animator and not from false.
        int entries = 0;
        bool inside = InState(enemy, state);
        // The added half rounds to the nearest frame: a quotient of 107.9999 gives 108 frames
        // where plain truncation would give 107.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            runner->Tick(static_cast<float>(kFrame));
            // Read before the animator steps, so a state played this tick is still at its start.
            const bool now = InState(enemy, state) && Normalized(enemy) < 0.05f;
            // `now` holds only in the first 5% of the state, so `inside` drops back to false once
            // the clip has moved on. A strike replayed straight out of the last one, with the
            // state's name unchanged, therefore still counts as a new entry.
            if (now && !inside) ++entries;
            inside = now;
            world->Step(kFrame);
            // The step may carry the animator out of the state. Clearing the flag here lets an
            // entry on the very next tick count.
            if (!InState(enemy, state)) inside = false;
        }
        return entries;
    }
    static bool InState(BehaviourEnemy* enemy, const std::string& state) {
        return enemy->anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static float Normalized(BehaviourEnemy* enemy) {
        return enemy->anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    // The target point one unit above the player, so the strikes' lowered aim is the player.
    void AimAtPlayer(BehaviourEnemy* enemy) {
        // Computed from where the player stands at this call. A test that uses another place for
        // the player has to write the point itself.
        enemy->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
    }
};

// The interval has to outlive the task's run. One runner serves all three counts, so their seconds
// add up to a single timeline from 0 to 9.2 s.
TEST_F(ClassTaskTest, Class2StrikesAtMostOnceAnIntervalAndARestartDoesNotShortenIt) {
    auto* enemy = MakeCreature<Class2BehaviourEnemy>({1.2f, 0, 0});
    AimAtPlayer(enemy);
    platform::TreeRunner* runner = RunTask(enemy, "Class2AttackPlayer");
    EXPECT_EQ(CountEntries(runner, enemy, "Attack", 7), 3) << "at 0, 3 and 6 s";
    // Out of the task and back at 7 s: the strike of 6 s still holds the next one until 9 s.
    runner->Stop();
    // 7 + 1.8 = 8.8 s, just short of the strike due at 9 s. The next count runs on to 9.2 s and
    // takes it in.
    EXPECT_EQ(CountEntries(runner, enemy, "Attack", 1.8), 0);
    EXPECT_EQ(CountEntries(runner, enemy, "Attack", 0.4), 1);
}

// The opposite rule to class 2: here a restart drops the wait. The interval is set to 2 s through
// the task's fields.
TEST_F(ClassTaskTest, Class3StrikesOnItsIntervalAndAgainAtOnceAfterARestart) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({1.2f, 0, 0});
    AimAtPlayer(enemy);
    platform::TreeRunner* runner = RunTask(enemy, "Class3AttackPlayer", R"("attackInterval": 2)");
    EXPECT_EQ(CountEntries(runner, enemy, "Attack", 5), 3) << "at 0, 2 and 4 s";
    runner->Stop();
    // The last strike was at 4 s and the restart comes at 5 s, so keeping the old pace would hold
    // the next strike until 6 s and this count would be 0.
    EXPECT_EQ(CountEntries(runner, enemy, "Attack", 0.2), 1) << "each start may strike at once";
}

// Checks both sides of the reach: a creature at exactly 1.5 strikes, one at 1.6 does not. The aim
// point is one unit up and the task lowers it, so only the distance along the floor is left.
TEST_F(ClassTaskTest, AStrikeNeedsTheTargetWithinStoppingDistanceOfTheLoweredAim) {
    auto* enemy = MakeCreature<Class2BehaviourEnemy>({1.5f, 0, 0});
    // With the agent off the creature cannot walk closer, so the distance set here is the one the
    // task measures.
    enemy->agent->SetEnabled(false);
    AimAtPlayer(enemy);  // lowered, exactly at the stopping distance of 1.5
    platform::TreeRunner* runner = RunTask(enemy, "Class2AttackPlayer");
    EXPECT_EQ(CountEntries(runner, enemy, "Attack", 0.1), 1);
    enemy->transform()->SetPosition({1.6f, 0, 0});
    runner->Stop();
    // A second creature has no earlier strike whose interval could hold it back, so a count of 0
    // comes from the distance alone.
    auto* other = MakeCreature<Class2BehaviourEnemy>({1.6f, 0, 5});
    other->agent->SetEnabled(false);
    // Lowered by one unit this is (0, 0, 5), which is 1.6 from the creature.
    other->currentAttackableTargetPosition = Vector3(0, 1, 5);
    EXPECT_EQ(CountEntries(RunTask(other, "Class2AttackPlayer"), other, "Attack", 0.5), 0);
}

TEST_F(ClassTaskTest, TheJumpTimerCarriesOverARestart) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({20, 0, 0});
    enemy->agent->SetEnabled(false);  // stays out of reach
    AimAtPlayer(enemy);
    platform::TreeRunner* runner = RunTask(enemy, "Class3JumpAttackPlayer");
    // The cast is unchecked. It holds because the tree was built from this very task name.
    auto* task = static_cast<Class3JumpAttackPlayer*>(runner->task(0));
    TickFor(runner, 1.5);
    runner->Stop();
    // The first tick after Stop starts the task again, so the timer read below is the one a
    // restarted task sees.
    Tick(runner);
    // The timer should hold 1.5 s plus the frame just ticked. Had the restart cleared it, it would
    // hold about one frame.
    EXPECT_GT(task->TempJumpTimer(), 1.5f) << "a restart does not reset the hop timer";
    // The next hop comes when the timer, not the restart, says so.
    EXPECT_EQ(CountEntries(runner, enemy, "Jump", 0.6), 1);
    // The hop put the timer back. Without that it would read about 2.1 s, from 1.5 s before the
    // restart and 0.6 s after it.
    EXPECT_LT(task->TempJumpTimer(), 0.5f);
}

// The first half follows the blow collider through one somersault, the second counts somersaults
// on a fresh creature.
TEST_F(ClassTaskTest, TheSomersaultComesAtMostOnceAnIntervalAndItsBlowIsBrief) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({1.2f, 0, 0});
    // The object's name has to equal the "colider" field given to the task below, and it is a
    // child of the creature. It starts disabled, so finding it enabled later is the task's doing.
    platform::GameObject* blowGo = world->CreateGameObject("JumpBlow", enemy->transform());
    auto* blow = blowGo->AddComponent<platform::BoxCollider>();
    blow->isTrigger = true;
    blow->SetEnabled(false);
    AimAtPlayer(enemy);
    platform::TreeRunner* runner = RunTask(enemy, "Class3JumpAttackPlayer", R"("colider": "JumpBlow")");
    // The readings fall at 0.9, 1.1 and 1.6 s, around a blow that is on from 1 s to 1.5 s. Each
    // keeps a tenth of a second clear of the switch.
    TickFor(runner, 0.9);
    EXPECT_FALSE(blow->enabled()) << "the blow lands after 1 s";
    TickFor(runner, 0.2);
    EXPECT_TRUE(blow->enabled());
    TickFor(runner, 0.5);
    EXPECT_FALSE(blow->enabled()) << "and lasts half a second";
    runner->Stop();
    // From a fresh start: one somersault at once, the next only after the 3 s interval.
    auto* other = MakeCreature<Class3BehaviourEnemy>({1.2f, 0, 6});
    other->currentAttackableTargetPosition = Vector3(0, 1, 6);
    // The player moves over to the second creature, to the spot one unit below its target point.
    player->transform()->SetPosition({0, 0, 6});
    // Five seconds hold the somersaults at 0 and 3 s; the one at 6 s is outside.
    EXPECT_EQ(CountEntries(RunTask(other, "Class3JumpAttackPlayer"), other, "Somersault", 5), 2);
}

TEST_F(ClassTaskTest, AChangeOfPositionTakesASpotTenFromThePlayerAndPausesASecondThere) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({3, 0, 0});
    enemy->agent->speed = 6;
    platform::TreeRunner* runner = RunTask(enemy, "Class3EnemyChangePosition");
    auto* task = static_cast<Class3EnemyChangePosition*>(runner->task(0));
    // The first tick chooses the spot, so attackPosition is read only after it.
    ASSERT_EQ(Tick(runner), TaskStatus::Running);
    const Vector3 spot = task->attackPosition;
    // Height is left out, since the ten units are measured along the floor.
    EXPECT_NEAR(glm::length(Vector3(spot.x, 0, spot.z) - Pos(player)), 10, 1e-3f);
    // -1 means not yet. Both are asserted below before they are subtracted, so a creature that
    // never arrives fails there and not with a meaningless pause.
    int arrived = -1;
    int succeeded = -1;
    for (int frame = 0; frame < 60 * 15 && succeeded < 0; ++frame) {
        // Arrival is judged before the tick, from the position the last frame left. The task
        // judges it in its own update, so the two may differ by a frame or so, hence the tolerance
        // of three frames below.
        if (arrived < 0 && glm::distance(Pos(enemy), spot) <= enemy->agent->stoppingDistance) arrived = frame;
        if (Tick(runner) == TaskStatus::Success) succeeded = frame;
    }
    ASSERT_GE(arrived, 0);
    ASSERT_GE(succeeded, 0);
    EXPECT_NEAR((succeeded - arrived) * kFrame, 1.0, 3 * kFrame) << "the pause before success";
    EXPECT_TRUE(InState(enemy, "Idle"));
}

TEST_F(ClassTaskTest, ASelfExplosionKillsTheCreaturePaysItsRewardAndCostsThePlayerFifteen) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({8, 0, 0});
    platform::TreeRunner* runner = RunTask(enemy, "Class3SelfExplosion", R"("attackSpeed": 6)");
    TaskStatus status = Tick(runner);  // the player's health is full from its first frame
    const float before = playerHealth->CurrentHealth();
    // More than 15 must be left, or the loss could not show in full and the player would not
    // outlive the blast.
    ASSERT_GT(before, 15);
    // Ends on the first status other than Running. The 360 frames are only a bound, so a creature
    // that never gets there fails the assert and does not hang the test.
    for (int frame = 0; frame < 60 * 6 && status == TaskStatus::Running; ++frame) status = Tick(runner);
    ASSERT_EQ(status, TaskStatus::Success);
    EXPECT_LE(glm::distance(Pos(enemy), Pos(player)), 2.5f);
    EXPECT_FLOAT_EQ(playerHealth->CurrentHealth(), before - 15);
    EXPECT_FALSE(enemy->enemyHealth->isAlive);
    EXPECT_EQ(behaviourLevel->AliveEnemyCount(), 0);
    EXPECT_EQ(level->enemyKillReward, 20);
}

TEST_F(ClassTaskTest, ASelfExplodingCreatureChasesAFleeingPlayerWithoutStoppingShort) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({10, 0, 0});
    platform::TreeRunner* runner = RunTask(enemy, "Class3SelfExplosion", R"("attackSpeed": 2)");
    for (int frame = 0; frame < 60 * 2; ++frame) {
        // The player backs off 0.05 a frame, reaching x = -5.95 on the last of the 120 frames. The
        // creature never catches up, so each tick must stay Running.
        player->transform()->SetPosition({-0.05f * static_cast<float>(frame), 0, 0});
        EXPECT_EQ(Tick(runner), TaskStatus::Running);
    }
    // Any larger stopping distance would let the agent halt before it reached the player.
    EXPECT_EQ(enemy->agent->stoppingDistance, 0);
    EXPECT_LT(Pos(enemy).x, 7) << "it keeps coming";
    EXPECT_TRUE(enemy->enemyHealth->isAlive);
}

TEST_F(ClassTaskTest, TheAlarmPlaysTheHurtAlertWhenShotFromAfarThenCalls) {
    auto* enemy = MakeCreature<Class1BehaviourEnemy>({30, 0, 0});
    auto* pack = MakeCreature<Class3BehaviourEnemy>({30, 0, 5});
    enemy->agent->SetEnabled(false);
    pack->agent->SetEnabled(false);
    // The hit comes before the task starts, which is what selects the alert for a player not seen.
    Hurt(enemy);
    platform::TreeRunner* runner = RunTask(enemy, "Class1CallNearByEnemy");
    EXPECT_EQ(Tick(runner), TaskStatus::Running);
    EXPECT_TRUE(InState(enemy, "AlertedNotSeePlayer"));
    TaskStatus status = TaskStatus::Running;
    for (int frame = 0; frame < 60 * 4 && status == TaskStatus::Running; ++frame) status = Tick(runner);
    EXPECT_EQ(status, TaskStatus::Success);
    // In spite of its name the flag is set here by a class-1 creature's call.
    EXPECT_TRUE(pack->isCallReceivedFromClass3);
    // Once called, a later start succeeds at once.
    runner->Stop();
    EXPECT_EQ(Tick(runner), TaskStatus::Success);
}

TEST_F(ClassTaskTest, AHitDuringTheAlarmCallsAtOnce) {
    auto* enemy = MakeCreature<Class1BehaviourEnemy>({5, 0, 0});
    auto* pack = MakeCreature<Class3BehaviourEnemy>({5, 0, 5});
    enemy->agent->SetEnabled(false);
    pack->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(enemy, "Class1CallNearByEnemy");
    EXPECT_EQ(Tick(runner), TaskStatus::Running);
    EXPECT_TRUE(InState(enemy, "AlertedSeePlayer"));
    // Shows that the alarm is still playing and nothing has been called yet, so the success right
    // after the hit is due to the hit.
    TickFor(runner, 0.2);
    EXPECT_FALSE(pack->isCallReceivedFromClass3);
    Hurt(enemy);
    EXPECT_EQ(Tick(runner), TaskStatus::Success);
    EXPECT_TRUE(pack->isCallReceivedFromClass3);
}

TEST_F(ClassTaskTest, WithoutAnimationsTheAlarmCallsBeforeAFramePasses) {
    auto* enemy = MakeCreature<Class1BehaviourEnemy>({5, 0, 0});
    auto* pack = MakeCreature<Class3BehaviourEnemy>({5, 0, 5});
    platform::TreeRunner* runner =
        RunTask(enemy, "Class1CallNearByEnemy", R"("hasAlertAnim": false, "hasCallAnim": false)");
    // One direct tick of 0.01 s has to carry the task through alert and call, with no state to
    // wait for.
    EXPECT_EQ(runner->Tick(0.01f), TaskStatus::Success);
    EXPECT_TRUE(pack->isCallReceivedFromClass3);
}

TEST_F(ClassTaskTest, AClass1CreatureAtStoppingDistanceFromItsSpawnIdles) {
    auto* enemy = MakeCreature<Class1BehaviourEnemy>({10, 0, 0});
    platform::TreeRunner* runner = RunTask(enemy, "Class1Idle");
    Tick(runner);  // wakes: the spawn point is recorded
    // Puts the creature exactly at the limit, which still counts as being home.
    enemy->agent->Warp({10 + enemy->agent->stoppingDistance, 0, 0});
    runner->Stop();
    Tick(runner);
    EXPECT_TRUE(InState(enemy, "Idle"));
    EXPECT_TRUE(enemy->agent->isStopped());
    enemy->agent->Warp({14, 0, 0});
    // No Stop comes before this tick: the task has to notice the push without being restarted by
    // the test.
    Tick(runner);
    EXPECT_TRUE(InState(enemy, "Walk")) << "pushed away, it walks back";
    EXPECT_FALSE(enemy->agent->isStopped());
}

struct ThresholdRow {
    const char* name;
    const char* variable;  // empty: the task's own normHealth (1)
    float threshold;       // written into the variable, when there is one
    float damage;          // of 100
    TaskStatus expected;
};

// The comparison is strict: unhurt health is 1, not less than 1, so the default fails until
// something is lost. With a threshold of 0.5, 60 damage leaves 0.4 and succeeds, while 40 leaves
// 0.6 and fails. A threshold of -1 fails even with 0.01 left.
const ThresholdRow kThresholdRows[] = {
    {"UnhurtWithTheDefault", "", 0, 0, TaskStatus::Failure},
    {"AnyLossWithTheDefault", "", 0, 1, TaskStatus::Success},
    {"UnsetKindThreshold", "isHealthLessThanForDiskAttack", -1, 99, TaskStatus::Failure},
    {"BelowAKindThreshold", "isHealthLessThanForDiskAttack", 0.5f, 60, TaskStatus::Success},
    {"AboveAKindThreshold", "isHealthLessThanForDiskAttack", 0.5f, 40, TaskStatus::Failure},
};

class HealthThresholdTest : public ClassTaskTest, public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(HealthThresholdTest, Rule) {
    const ThresholdRow& row = GetParam();
    auto* enemy = MakeCreature<HorrorEnemy>({20, 0, 0});
    // Must come before Init, which copies it to the variable. Rows without a variable write 0
    // here, but their task is never pointed at it.
    enemy->isHealthLessThanForDiskAttack = row.threshold;
    enemy->Init();  // writes the kind's threshold into the tree variable
    if (row.damage > 0) Hurt(enemy, row.damage);
    std::string fields;
    // Tests the first character: an empty name leaves `fields` empty, and the task then keeps its
    // own threshold.
    if (*row.variable) {
        fields = R"("normHealthOverrideVar": ")";
        fields += row.variable;
        fields += '"';
    }
    EXPECT_EQ(Tick(RunTask(enemy, "IsHealthLessThan", fields)), row.expected);
}

// The row names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, HealthThresholdTest, ::testing::ValuesIn(kThresholdRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace behaviour_test
