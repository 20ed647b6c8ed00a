// The bull's axe blow: the 10-unit reach of the impact, which bodies it spares, and the idle pause
// between blows.
#include <gtest/gtest.h>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/BullAttack.h"
#include "behaviour/BullEnemy.h"

namespace behaviour_test {
namespace {

class BullAttackTest : public BehaviourTest {
protected:
    BullAttackTest() { Bake(); }

    // A bull that stands its ground (no run speed) right beside the player, so the blow starts at
    // once and the test then places the player where the axe should or should not reach.
    BullEnemy* MakeStandingBull() {
        auto* bull = MakeCreature<BullEnemy>({1, 0, 0});
        bull->runSpeed = 0;
        bull->maskPlayer = platform::LayerMask::GetMask({kPlayerLayer});
        bull->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
        return bull;
    }
    void MovePlayerTo(const Vector3& at) {
        player->transform()->SetPosition(at);
        platform::Physics::SyncTransforms();
    }
    static bool InState(BehaviourEnemy* enemy, const std::string& state) {
        return enemy->anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

struct ReachCase {
    float faceDistance;  // from the bull to the nearest face of the player's body
    float expectedDamage;
};

class BullAxeReachTest : public BullAttackTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BullAxeReachTest, TheBlowLandsWithinTenUnits) {
    BullEnemy* bull = MakeStandingBull();
    platform::TreeRunner* runner = RunTask(bull, "BullAttack");
    Tick(runner);
    ASSERT_TRUE(InState(bull, "Attack"));
    // The player's box is 0.8 wide: its centre sits 0.4 beyond the face.
    MovePlayerTo(Pos(bull) + Vector3(GetParam().faceDistance + 0.4f, 0, 0));
    const float before = playerHealth->CurrentHealth();
    TickFor(runner, 1.4);
    EXPECT_FLOAT_EQ(playerHealth->CurrentHealth(), before) << "nothing before 1.55 s";
    TickFor(runner, 0.3);
    EXPECT_FLOAT_EQ(playerHealth->CurrentHealth(), before - GetParam().expectedDamage);
}

INSTANTIATE_TEST_SUITE_P(Distances, BullAxeReachTest,
                         ::testing::Values(ReachCase{9.9f, 30}, ReachCase{10.1f, 0}));

TEST_F(BullAttackTest, TheBlowSparesBodiesOffThePlayerLayer) {
    BullEnemy* bull = MakeStandingBull();
    bull->maskPlayer = platform::LayerMask::GetMask({kWallLayer});  // e.g. a hostage's layer
    platform::TreeRunner* runner = RunTask(bull, "BullAttack");
    Tick(runner);
    const float before = playerHealth->CurrentHealth();
    TickFor(runner, 2);
    EXPECT_FLOAT_EQ(playerHealth->CurrentHealth(), before);
}

TEST_F(BullAttackTest, TheClipEndStandsTheBullIdleForFourTenthsThenItRunsAgain) {
    BullEnemy* bull = MakeStandingBull();
    platform::TreeRunner* runner = RunTask(bull, "BullAttack");
    Tick(runner);
    bull->AnimEventAttackComplete();
    Tick(runner);
    EXPECT_TRUE(InState(bull, "Idle"));
    EXPECT_TRUE(bull->agent->isStopped());
    TickFor(runner, 0.3);
    EXPECT_TRUE(InState(bull, "Idle"));
    TickFor(runner, 0.2);
    EXPECT_FALSE(InState(bull, "Idle")) << "following, and at once in reach again";
    EXPECT_FALSE(bull->agent->isStopped());
}

TEST_F(BullAttackTest, TheTaskLetsGoOfTheClipEndWhenItEnds) {
    BullEnemy* bull = MakeStandingBull();
    platform::TreeRunner* runner = RunTask(bull, "BullAttack");
    Tick(runner);
    EXPECT_TRUE(bull->actionAttackComplete);
    runner->Stop();
    EXPECT_FALSE(bull->actionAttackComplete);
}

}  // namespace
}  // namespace behaviour_test
