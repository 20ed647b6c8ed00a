// The bison's round of gesture, charge and strike, moved on by its clips' end events.
#include <gtest/gtest.h>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/BullEnemy.h"

namespace behaviour_test {
namespace {

class BisonAttackTest : public BehaviourTest {
protected:
    BisonAttackTest() { Bake(); }
    static bool InState(BehaviourEnemy* enemy, const std::string& state) {
        return enemy->anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(BisonAttackTest, GestureThenDoubleSpeedChargeThenStrikeThenGestureAgain) {
    auto* bull = MakeCreature<BullEnemy>({12, 0, 0});
    bull->runSpeed = 4;
    bull->currentAttackableTargetPosition = Pos(player) + Vector3(0, 1, 0);
    platform::TreeRunner* runner = RunTask(bull, "BisonAttack");
    TickFor(runner, 1);
    EXPECT_TRUE(bull->agent->isStopped()) << "the gesture is made standing";
    EXPECT_FLOAT_EQ(bull->agent->stoppingDistance, 2);

    bull->AnimEventBisonAttackGestureComplete();
    Tick(runner);
    EXPECT_FALSE(bull->agent->isStopped());
    EXPECT_FLOAT_EQ(bull->agent->speed, 8);
    EXPECT_TRUE(InState(bull, "Run"));

    // The charge carries it into reach, where it stops and strikes.
    for (int i = 0; i < 400 && !InState(bull, "Attack"); ++i) Tick(runner);
    ASSERT_TRUE(InState(bull, "Attack"));
    EXPECT_TRUE(bull->agent->isStopped());

    // Back to the gesture: it stands until the gesture's end sends it charging again.
    bull->AnimEventBisonAttackComplete();
    TickFor(runner, 0.5);
    EXPECT_TRUE(bull->agent->isStopped());
    bull->AnimEventBisonAttackGestureComplete();
    EXPECT_FALSE(bull->agent->isStopped());

    runner->Stop();
    EXPECT_FALSE(bull->actionBisonAttackComplete);
    EXPECT_FALSE(bull->actionBisonAttackGestureComplete);
}

}  // namespace
}  // namespace behaviour_test
