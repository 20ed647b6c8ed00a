// The bull's dash: the lunge from five units to where the dash point stood, and the idle pause
// after the clip.
#include <gtest/gtest.h>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/BullEnemy.h"

namespace behaviour_test {
namespace {

class BullAttackDashTest : public BehaviourTest {
protected:
    BullAttackDashTest() { Bake(); }
};

TEST_F(BullAttackDashTest, FromFiveUnitsItLungesToTheDashPointThenStandsIdle) {
    auto* bull = MakeCreature<BullEnemy>({4.5f, 0, 0});
    bull->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
    platform::GameObject* dashPoint = world->CreateGameObject("DashPoint");
    dashPoint->transform()->SetPosition({1.5f, 0, 0});
    bull->transformAttackDashRef = dashPoint->transform();
    // The test body's strike clip stands in for the dash clip.
    platform::TreeRunner* runner = RunTask(bull, "BullAttackDash", R"("stateNameAttack": "Attack")");
    Tick(runner);
    EXPECT_FLOAT_EQ(bull->agent->stoppingDistance, 5);
    EXPECT_TRUE(bull->agent->isStopped()) << "in reach at once: the lunge, not the agent, moves it";
    TickFor(runner, 0.3);
    const float midway = Pos(bull).x;
    EXPECT_LT(midway, 4.4f);
    EXPECT_GT(midway, 1.6f);
    TickFor(runner, 0.4);
    EXPECT_NEAR(Pos(bull).x, 1.5f, 0.1f);

    bull->AnimEventAttackComplete();
    TickFor(runner, 0.3);
    EXPECT_TRUE(bull->anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    runner->Stop();
    EXPECT_FALSE(bull->actionAttackComplete);
}

}  // namespace
}  // namespace behaviour_test
