// The three sight conditions share one rule: scan, succeed when hurt, wait idle until a target is
// close and in the open (or a call came), and from the first clear sight on only succeed.
#include <gtest/gtest.h>

#include <tuple>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/EnemySightCondition.h"
#include "behaviour/HorrorEnemy.h"

namespace behaviour_test {
namespace {

// Each row describes the first tick alone. A call helps out of range, but in range the line of
// sight decides, so a called creature behind a wall keeps waiting. Success through a call or a
// wound is not a sighting, so those rows still expect the idle flag.
struct SightRow {
    const char* name;
    float distance;  // from the creature to the player, along x
    bool hurt;
    bool alerted;
    bool wall;  // between them, on the obstacle layer
    TaskStatus expected;
    bool idleAfter;
};

// MakeFor sets the range to 12 and the comparison is strict: exactly 12 waits, 11.9 succeeds.
const SightRow kSightRows[] = {
    {"InRangeInTheOpen", 8, false, false, false, TaskStatus::Success, false},
    {"InRangeBehindAWall", 8, false, false, true, TaskStatus::Running, true},
    {"OutOfRange", 20, false, false, false, TaskStatus::Running, true},
    {"ExactlyAtRange", 12, false, false, false, TaskStatus::Running, true},
    {"JustInsideRange", 11.9f, false, false, false, TaskStatus::Success, false},
    {"OutOfRangeButCalled", 20, false, true, false, TaskStatus::Success, true},
    {"CalledInRangeBehindAWall", 8, false, true, true, TaskStatus::Running, true},
    {"HurtOutOfRange", 20, true, false, false, TaskStatus::Success, true},
    {"HurtBehindAWall", 8, true, false, true, TaskStatus::Success, true},
};

const char* const kConditions[] = {"Class1SeePlayer", "CanClass2AttackPlayer", "Class3SeePlayer"};

class SightConditionTest : public BehaviourTest,
                           public ::testing::WithParamInterface<std::tuple<const char*, SightRow>> {
protected:
    // Class 2 is measured against its attack range, the other two against their alert range;
    // setting each to 12 lets one table serve all three. A name that matches neither comparison
    // gets a class-3 creature, so a new condition for another class needs its own branch.
    BehaviourEnemy* MakeFor(const std::string& condition, const Vector3& at) {
        BehaviourEnemy* enemy = nullptr;
        if (condition == "Class1SeePlayer") {
            auto* e = MakeCreature<Class1BehaviourEnemy>(at);
            e->alertRange = 12;
            enemy = e;
        } else if (condition == "CanClass2AttackPlayer") {
            auto* e = MakeCreature<Class2BehaviourEnemy>(at);
            e->attackRange = 12;
            enemy = e;
        } else {
            auto* e = MakeCreature<Class3BehaviourEnemy>(at);
            e->alertRange = 12;
            enemy = e;
        }
        // The scan then takes the player's own position, so distances are exact.
        enemy->targetLayerMask = 0;
        enemy->agent->SetEnabled(false);
        return enemy;
    }
};

TEST_P(SightConditionTest, Rule) {
    const auto& [condition, row] = GetParam();
    // A wall is given as centre and size: this one fills x 3.75 to 4.25 and z -3 to 3, across the
    // line from a creature at x 8 to the player at the origin.
    if (row.wall)
        Bake({{{4, 2, 0}, {0.5f, 4, 6}}});
    else
        Bake();
    BehaviourEnemy* enemy = MakeFor(condition, {row.distance, 0, 0});
    enemy->isCallReceivedFromClass3 = row.alerted;
    if (row.hurt) Hurt(enemy);
    platform::TreeRunner* runner = RunTask(enemy, condition);
    EXPECT_EQ(Tick(runner), row.expected);
    auto* task = static_cast<EnemySightCondition*>(runner->task(0));
    EXPECT_EQ(task->isEnemyIdleState, row.idleAfter);
    // The scan writes the target point in every row, also where the condition keeps waiting or
    // succeeds on a wound.
    EXPECT_EQ(enemy->currentAttackableTargetPosition, Pos(player));
}

INSTANTIATE_TEST_SUITE_P(Table, SightConditionTest,
                         ::testing::Combine(::testing::ValuesIn(kConditions),
                                            ::testing::ValuesIn(kSightRows)),
                         [](const auto& row) {
                             // Gives names such as Class1SeePlayer_OutOfRange. GoogleTest takes
                             // letters, digits and underscores here and wants each name once, so
                             // row names have to stay plain and distinct.
                             std::string name = std::get<0>(row.param);
                             name += '_';
                             name += std::get<1>(row.param).name;
                             return name;
                         });

class SightTest : public BehaviourTest {
protected:
    // This wall fills z 7 to 13, away from the x axis, so a creature at (8, 0, 0) has a clear line
    // to the player at the origin.
    SightTest() { Bake({{{4, 2, 10}, {0.5f, 4, 6}}}); }

    // A hurt class-1 or class-2 creature tells the class-2 ones strictly inside its call range,
    // the kinds built on class 2 among them; class-3 neighbours are not called.
    template <class Caller> void ExpectClass2NeighboursCalled(const char* sightTask) {
        auto* caller = MakeCreature<Caller>({30, 0, 0});
        caller->callRange = 12;
        auto* near = MakeCreature<Class2BehaviourEnemy>({30, 0, 11.9f});
        auto* horror = MakeCreature<HorrorEnemy>({30, 0, 5});
        auto* edge = MakeCreature<Class2BehaviourEnemy>({30, 0, -12});
        auto* class3 = MakeCreature<Class3BehaviourEnemy>({30, 0, 3});
        Hurt(caller);
        // Only the caller is ticked, so the neighbours' flags have to be written by its condition
        // in that one tick. A class-2 caller sets the same class-1 flag as a class-1 caller.
        EXPECT_EQ(Tick(RunTask(caller, sightTask)), TaskStatus::Success);
        EXPECT_TRUE(near->isCallReceivedFromClass1);
        EXPECT_TRUE(horror->isCallReceivedFromClass1);
        EXPECT_FALSE(edge->isCallReceivedFromClass1) << "exactly at the call range is outside it";
        EXPECT_FALSE(class3->isCallReceivedFromClass3);
    }
};

TEST_F(SightTest, OnceSeenTheConditionSucceedsOutOfRangeAndBehindWalls) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({8, 0, 0});
    enemy->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(enemy, "Class3SeePlayer");
    ASSERT_EQ(Tick(runner), TaskStatus::Success);
    player->transform()->SetPosition({0, 0, 10});  // behind the wall
    EXPECT_EQ(Tick(runner), TaskStatus::Success);
    player->transform()->SetPosition({-30, 0, 0});  // far away
    EXPECT_EQ(Tick(runner), TaskStatus::Success);
    // The ray stops on the near face of the player's box, 0.4 from its centre: -30 + 0.4 = -29.6.
    // The scan reaches it across 38 units.
    EXPECT_NEAR(enemy->currentAttackableTargetPosition.x, -29.6f, 1e-3f)
        << "the scan still follows the target";
}

TEST_F(SightTest, TheScanPrefersTheNearerTargetAndAnEarlierOneOnATie) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({0, 0, 5});
    enemy->agent->SetEnabled(false);
    enemy->targetLayerMask = 0;
    platform::GameObject* tower = world->CreateGameObject("Tower");
    tower->transform()->SetPosition({0, 0, 10});  // as far as the player
    // Both targets are five units from the creature at z 5. The tower goes in front of the player
    // in the list, so a scan that replaced its choice on equal distance would end on the player.
    enemy->listAttackableTarget.insert(enemy->listAttackableTarget.begin(), tower->transform());
    platform::TreeRunner* runner = RunTask(enemy, "Class3SeePlayer");
    Tick(runner);
    EXPECT_EQ(enemy->currentAttackableTargetPosition, Vector3(0, 0, 10)) << "the tie keeps the first target";

    tower->transform()->SetPosition({0, 0, 10.5f});
    Tick(runner);
    EXPECT_EQ(enemy->currentAttackableTargetPosition, Pos(player)) << "the nearer target wins";
}

TEST_F(SightTest, AHitOnTheTargetLayerIsTheTargetPoint) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({8, 0, 0});
    enemy->agent->SetEnabled(false);
    platform::TreeRunner* runner = RunTask(enemy, "Class3SeePlayer");
    Tick(runner);
    // The ray one unit up meets the player's box on its near face.
    EXPECT_NEAR(enemy->currentAttackableTargetPosition.x, 0.4f, 1e-3f);
    // The ray runs level, so the hit keeps its height of one unit. The attack tasks lower this
    // point by one before they measure the distance.
    EXPECT_NEAR(enemy->currentAttackableTargetPosition.y, 1, 1e-3f);
}

TEST_F(SightTest, AnEmptyTargetListLeavesTheTargetPointAlone) {
    auto* enemy = MakeCreature<Class3BehaviourEnemy>({30, 0, 0});
    enemy->agent->SetEnabled(false);
    enemy->listAttackableTarget.clear();
    platform::TreeRunner* runner = RunTask(enemy, "Class3SeePlayer");
    EXPECT_EQ(Tick(runner), TaskStatus::Running);
    // With the player in the list the scan would give a hit near (0.4, 1, 0), so a zero vector
    // shows that nothing was written.
    EXPECT_EQ(enemy->currentAttackableTargetPosition, Vector3(0));
}

TEST_F(SightTest, AHurtClass3CallsTheClass3PackStrictlyInsideItsCallRange) {
    auto* caller = MakeCreature<Class3BehaviourEnemy>({30, 0, 0});
    caller->callRange = 12;
    auto* near = MakeCreature<Class3BehaviourEnemy>({30, 0, 11.9f});
    auto* edge = MakeCreature<Class3BehaviourEnemy>({30, 0, -12});
    auto* dead = MakeCreature<Class3BehaviourEnemy>({25, 0, 0});
    auto* otherClass = MakeCreature<Class1BehaviourEnemy>({30, 0, 3});
    auto* class2 = MakeCreature<Class2BehaviourEnemy>({30, 0, 4});
    // Enough damage to kill it. The call goes by class and distance and does not ask whether the
    // neighbour lives.
    Hurt(dead, 1000);
    Hurt(caller);
    platform::TreeRunner* runner = RunTask(caller, "Class3SeePlayer");
    EXPECT_EQ(Tick(runner), TaskStatus::Success);
    EXPECT_TRUE(near->isCallReceivedFromClass3);
    EXPECT_FALSE(edge->isCallReceivedFromClass3) << "exactly at the call range is outside it";
    EXPECT_TRUE(dead->isCallReceivedFromClass3) << "living or dead";
    // At 3 and 4 units from the caller these two are well inside its range, so their class alone
    // keeps them out.
    EXPECT_FALSE(otherClass->isCallReceivedFromClass3);
    EXPECT_FALSE(class2->isCallReceivedFromClass3);
    EXPECT_FALSE(class2->isCallReceivedFromClass1);
}

TEST_F(SightTest, AHurtClass1CallsTheClass2OnesStrictlyInsideItsCallRange) {
    ExpectClass2NeighboursCalled<Class1BehaviourEnemy>("Class1SeePlayer");
}

TEST_F(SightTest, AHurtClass2CallsTheClass2OnesStrictlyInsideItsCallRange) {
    ExpectClass2NeighboursCalled<Class2BehaviourEnemy>("CanClass2AttackPlayer");
}

TEST_F(SightTest, CanClass3AttackPlayerMeasuresToThePlayerAndAcceptsHurtOrCalled) {
    struct Row {
        const char* name;
        float distance;
        bool hurt;
        bool alerted;
        TaskStatus expected;
    };
    // Out of range this condition answers Failure at once, where the sight conditions stay Running
    // and wait. The comparison is strict here too: 9.9 passes, 10 does not.
    const Row rows[] = {
        {"near", 9.9f, false, false, TaskStatus::Success},
        {"atRange", 10, false, false, TaskStatus::Failure},
        {"far", 40, false, false, TaskStatus::Failure},
        {"farHurt", 40, true, false, TaskStatus::Success},
        {"farCalled", 40, false, true, TaskStatus::Success},
    };
    for (const Row& row : rows) {
        // A fresh creature for each row, so that a wound or a call does not carry over into the
        // next.
        auto* enemy = MakeCreature<Class3BehaviourEnemy>({row.distance, 0, 0});
        enemy->attackRange = 10;
        enemy->agent->SetEnabled(false);
        enemy->isCallReceivedFromClass3 = row.alerted;
        if (row.hurt) Hurt(enemy);
        EXPECT_EQ(Tick(RunTask(enemy, "CanClass3AttackPlayer")), row.expected) << row.name;
    }
}

}  // namespace
}  // namespace behaviour_test
