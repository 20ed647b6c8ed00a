// The bull's change into the bison: health set to 70 % from above or below, the bodies swapped,
// the bison's collider shape and every hit landing afterwards.
#include <gtest/gtest.h>

#include "behaviour/BehaviourTestWorld.h"
#include "behaviour/BullEnemy.h"

namespace behaviour_test {
namespace {

// The parameter is the bull's normalized health before the change, once below and once above the
// 0.7 it must end at.
class BullToBisonConversionTest : public BehaviourTest, public ::testing::WithParamInterface<float> {
protected:
    BullToBisonConversionTest() { Bake(); }

    // The bison's box is the creature's own collider, and the shape given here differs from the
    // one MakeCreature set, so a resize that never happened would show.
    BullEnemy* MakeBullWithBodies() {
        auto* bull = MakeCreature<BullEnemy>({4, 0, 0});
        bull->goBull = world->CreateGameObject("BullBody", bull->transform());
        bull->goBison = world->CreateGameObject("BisonBody", bull->transform());
        bull->goBison->SetActive(false);
        bull->animBison = bull->goBison->AddComponent<platform::Animator>();
        bull->bcForBison = bull->GetComponent<platform::BoxCollider>();
        bull->bcCenter = {0, 1.1f, 0.2f};
        bull->bcSize = {1.6f, 2.2f, 3};
        return bull;
    }
};

TEST_P(BullToBisonConversionTest, TheBisonHasSeventyPercentWhateverTheBullHad) {
    BullEnemy* bull = MakeBullWithBodies();
    bull->enemyHealth->SetHealth(GetParam());
    // The damage chance is switched on first. Otherwise the hits at the end would land anyway and
    // prove nothing about the conversion.
    bull->enemyHealth->isDamageProbOn = true;
    platform::TreeRunner* runner = RunTask(bull, "BullToBisonConversion");
    EXPECT_EQ(Tick(runner), TaskStatus::Running) << "the bodies swap a frame later";
    EXPECT_EQ(Tick(runner), TaskStatus::Success);
    EXPECT_NEAR(bull->enemyHealth->GetNormalizeHealth(), 0.7f, 1e-5f);
    EXPECT_FALSE(bull->goBull->activeSelf());
    EXPECT_TRUE(bull->goBison->activeSelf());
    // The creature's animator must now be the bison's, or later states would play on the hidden
    // body.
    EXPECT_EQ(bull->anim.get(), bull->animBison.get());
    EXPECT_EQ(bull->bcForBison->size, bull->bcSize);
    EXPECT_EQ(bull->bcForBison->center, bull->bcCenter);
    // No more damage chance: ten hits of each source all land.
    const float before = bull->enemyHealth->currentHealth;
    // Thirty hits of 1 take the health from 70 to 40, so the creature stays alive throughout and a
    // single missed hit would break the sum.
    for (DamageSource source : {DamageSource::Bullet, DamageSource::Grenade, DamageSource::Knife})
        for (int i = 0; i < 10; ++i) bull->enemyHealth->TakeDamage(source, 1);
    EXPECT_FLOAT_EQ(bull->enemyHealth->currentHealth, before - 30);
}

INSTANTIATE_TEST_SUITE_P(StartingHealth, BullToBisonConversionTest, ::testing::Values(0.3f, 0.9f));

}  // namespace
}  // namespace behaviour_test
