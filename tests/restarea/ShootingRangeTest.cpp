// The shooting range: targets walk their lanes, at most four at a time and one every two seconds,
// a shot one stays counted until it has gone, leaving the range clears it at once, and the pads
// put their weapon in hand.
#include <algorithm>

#include "core/Constants.h"
#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyHealth.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Joystick.h"
#include "restarea/GunChangeTrigger.h"
#include "restarea/InteractionTrigger.h"
#include "restarea/RestAreaTestKit.h"
#include "restarea/TrainingInteraction.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"
#include "weapons/WeaponBase.h"

namespace zintra_test {
namespace {

// Enters and leaves the range through its zone trigger and lets simulated time pass in between.
// Range()->enemies is the list the tests watch: a target joins it when it appears, stays in it
// while it falls and leaves it when removed. Times count from the moment StartTrigger is called,
// so the expected numbers depend on how long each test has run since then. Targets are held as
// Refs where a test has to see them disappear, because a Ref reads as false once its object is
// gone.
class ShootingRangeTest : public RestAreaTest {
protected:
    void SetUp() override { Visit(RestAreaVisitReason::Roam); }
    TrainingInteraction* Range() { return Area()->trainingInteraction.get(); }
    InteractionTrigger* Zone() { return At<InteractionTrigger>("ShootingRange/Zone"); }
    platform::Joystick* AimStick() { return GameplayUIManager::Find<GameplayView>()->aimJoyStick.get(); }
    int Targets() { return static_cast<int>(Range()->enemies.size()); }
    bool HandWeaponShown() {
        // Having no weapon in hand counts as not shown, the same as having a hidden one.
        auto* weapon = Character()->CurrentHandWeapon();
        return weapon && weapon->gameObject()->activeSelf();
    }
};

TEST_F(ShootingRangeTest, EnteringShowsTheAimStickPutsTheFirstGunInHandAndSaysWhereYouAre) {
    EXPECT_FALSE(AimStick()->gameObject()->activeSelf());
    Zone()->StartTrigger();
    EXPECT_EQ(Area()->currentBaseInteraction.get(), Range());
    EXPECT_TRUE(AimStick()->gameObject()->activeSelf());
    EXPECT_EQ(Character()->currentGunIndex, 0);
    EXPECT_TRUE(HandWeaponShown());
    EXPECT_EQ(PopupText(), Constants::TRAINING_AREA_ENTRY_TEXT);
}

TEST_F(ShootingRangeTest, ATargetComesEveryTwoSecondsUpToFour) {
    Zone()->StartTrigger();
    const struct {
        double at;
        int targets;
    } timeline[] = {{0.1, 1}, {1.9, 1}, {2.1, 2}, {4.1, 3}, {6.1, 4}, {8.1, 4}, {12.1, 4}};
    double now = 0;
    for (const auto& step : timeline) {
        // The table holds times since entry, so just the difference is run: from 1.9 to 2.1 that
        // is 0.2 seconds. Targets appear at about 0, 2, 4 and 6 seconds, and the cap of four then
        // holds through 12.1.
        RunFor(step.at - now);
        now = step.at;
        EXPECT_EQ(Targets(), step.targets) << "at " << step.at << " s";
    }
    for (const auto& target : Range()->enemies) {
        ASSERT_TRUE(target);
        EXPECT_EQ(target->enemyState, EnemyState::Chasing);
        EXPECT_GT(target->transform()->position().x, 9) << "on the lanes, beyond the firing line";
    }
}

TEST_F(ShootingRangeTest, ATargetWalksItsLaneToTheEndAndStaysThere) {
    Zone()->StartTrigger();
    // The first target comes on entry, so two frames are enough to have exactly one.
    Frames(2);
    ASSERT_EQ(Targets(), 1);
    platform::Transform* target = Range()->enemies.front()->transform();
    const float endZ = Range()->transformEndMin->position().z;
    const platform::Vector3 start = target->position();
    RunFor(1);
    // The lane runs towards smaller z, so the distance walked is the start minus the present
    // position.
    EXPECT_NEAR(start.z - target->position().z, 2, 0.1) << "two metres a second";
    EXPECT_NEAR(target->position().x, start.x, 1e-4) << "straight down its lane";
    // Ten seconds are ample for the rest of the lane. The three seconds after that would show a
    // target that walks past the end or turns back.
    RunFor(10);
    EXPECT_NEAR(target->position().z, endZ, 1e-3);
    RunFor(3);
    EXPECT_NEAR(target->position().z, endZ, 1e-3);
}

TEST_F(ShootingRangeTest, AShotTargetCountsUntilItHasGoneThenANewOneComes) {
    Zone()->StartTrigger();
    // The fourth target appears at about 6 seconds, so the range is full here.
    RunFor(6.5);
    ASSERT_EQ(Targets(), 4);
    platform::Ref<AIEnemy> shot = Range()->enemies.front();
    shot->_aiEnemyHealth->TakeDamage(100000);
    EXPECT_EQ(shot->enemyState, EnemyState::Dead);
    // This is 10 seconds after entry. Two more spawn times have passed, yet the count is still
    // four because the falling target keeps its place.
    RunFor(3.5);
    EXPECT_EQ(Targets(), 4) << "still counted while it falls";
    // By 13 seconds the body is gone and a later spawn has filled its place.
    RunFor(3);
    EXPECT_FALSE(shot) << "removed after it was put away";
    EXPECT_EQ(Targets(), 4) << "and replaced";
    EXPECT_TRUE(std::none_of(Range()->enemies.begin(), Range()->enemies.end(),
                             [](const auto& e) { return !e || e->enemyState == EnemyState::Dead; }));
}

TEST_F(ShootingRangeTest, LeavingTheRangeRemovesEveryTargetAtOnceAndPutsTheGunsAway) {
    Zone()->StartTrigger();
    RunFor(4.5);
    ASSERT_EQ(Targets(), 3);
    // A copy is needed because leaving empties the range's own list, and the old targets must
    // still be checked.
    std::vector<platform::Ref<AIEnemy>> targets = Range()->enemies;
    // One target is dying and two are walking when the range is left, so both kinds of removal are
    // covered.
    targets.front()->_aiEnemyHealth->TakeDamage(100000);
    Zone()->EndTrigger();
    // The list is empty straight after the call, while the objects themselves get one more frame
    // to go.
    EXPECT_EQ(Targets(), 0);
    Frames(1);
    for (const auto& target : targets) EXPECT_FALSE(target) << "dying or not";
    EXPECT_FALSE(AimStick()->gameObject()->activeSelf());
    EXPECT_FALSE(HandWeaponShown());
    EXPECT_EQ(Area()->currentBaseInteraction, nullptr);
    // Five seconds would have brought at least two further targets if spawning had gone on.
    RunFor(5);
    EXPECT_EQ(Targets(), 0) << "no spawning after the range was left";
}

TEST_F(ShootingRangeTest, APadPutsItsWeaponInHandAndSaysSoEvenWhenItIsAlreadyThere) {
    Zone()->StartTrigger();
    auto* pad = At<GunChangeTrigger>("ShootingRange/GunPad_Shotgun");
    const std::string name = DataManager::_instance->Weapons().GetConfig(WeaponType::Shotgun)->weaponName;
    // The second round steps on the pad with the shotgun already in hand. The weapon stays the
    // same, but the message must come again.
    for (int step = 0; step < 2; ++step) {
        RunFor(1.2);  // the last message has gone
        pad->OnTriggerEnter(*Character()->_characterController);
        EXPECT_EQ(Character()->currentGunIndex, static_cast<int>(WeaponType::Shotgun));
        EXPECT_TRUE(HandWeaponShown());
        EXPECT_EQ(PopupText(), std::string("You picked ").append(name));
    }
}

}  // namespace
}  // namespace zintra_test
