// The knife: one swing per cool-down while the aim stick is pushed far enough, and its blade hurts.
#include "WeaponTestKit.h"
#include "weapons/WeaponKnife.h"

using namespace weapon_test;

namespace {

// Adds nothing to the shared fixture and exists so that the knife tests run under a suite name of
// their own.
class WeaponKnifeTest : public WeaponWorldTest {};

TEST_F(WeaponKnifeTest, HoldingTheStickSwingsOncePerCoolDown) {
    auto* knife = MakeGun<WeaponKnife>(WeaponType::Knife, 0);
    ASSERT_NE(knife, nullptr);
    knife->gameObject()->SetActive(false);
    // Showing the gun again must raise a bullet event. The next checks read the last one, so
    // earlier events from setup do not matter.
    knife->gameObject()->SetActive(true);
    ASSERT_FALSE(bulletEvents.empty()) << "shown again: the HUD hears of no rounds";
    EXPECT_EQ(bulletEvents.back().clip, 0);
    aim = {0, 0.5f};
    // This second at half deflection comes before the real push. The reload log is not cleared in
    // between, so a swing here would also spoil the count of three below.
    RunFor(1);
    EXPECT_TRUE(reloadEvents.empty()) << "below the fire threshold";
    aim = {0, 0.8f};
    // Swings fall at 0, 0.6 and 1.2 s and the next is due at 1.8 s. Stopping at 1.3 s leaves the
    // third cool-down running, which the last check of this test relies on.
    RunFor(1.3);
    ASSERT_EQ(reloadEvents.size(), 3u) << "at 0, 0.6 and 1.2 s";
    EXPECT_FLOAT_EQ(reloadEvents[0], knife->weaponReloadTime);
    EXPECT_EQ(CountSound("KnifeSwish"), 3);
    EXPECT_TRUE(knife->IsGunRealoding());
}

TEST_F(WeaponKnifeTest, TheBladeHurtsAnEnemyItTouchesEvenWhereBulletsMiss) {
    auto* knife = MakeGun<WeaponKnife>(WeaponType::Knife, 0);
    EnemyHealth* enemy = MakeEnemy("Enemy", {0, 0, 3});
    enemy->isDamageProbOn = true;
    // With the damage roll switched on and its chance at zero, any health lost below must come
    // from a path that skips the roll.
    enemy->damageProb = 0;
    Frames(1);
    knife->transform()->SetPosition({0, 0, 2.2f});
    Frames(2);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100 - knife->weaponDamage);
}

TEST_F(WeaponKnifeTest, EverySwingHurtsAnEnemyAlreadyInContactOnce) {
    auto* knife = MakeGun<WeaponKnife>(WeaponType::Knife, 0);
    // High health leaves room for the touch and three swings, so that stopping at zero cannot hide
    // a missing or extra hit.
    EnemyHealth* enemy = MakeEnemy("Garoo", {0, 0, 1.0f}, 1000);
    Frames(1);
    knife->transform()->SetPosition({0, 0, 0.1f});  // the character steps up to it
    Frames(2);
    const float touched = 1000 - knife->weaponDamage;
    EXPECT_FLOAT_EQ(enemy->currentHealth, touched) << "the first touch";
    RunFor(1);
    EXPECT_FLOAT_EQ(enemy->currentHealth, touched) << "standing in contact without a swing";
    aim = {0, 0.8f};
    // With a cool-down of 0.6 s this runs for 1.7 s, past the swing at 1.2 s and short of a fourth
    // at 1.8 s.
    RunFor(3 * knife->weaponReloadTime - 0.1);  // swings at 0, 0.6 and 1.2 s
    aim = {0, 0};
    // The stick is at rest, so this second lets the last swing end and would reveal a late extra
    // hit.
    RunFor(1);
    EXPECT_EQ(reloadEvents.size(), 3u);
    EXPECT_FLOAT_EQ(enemy->currentHealth, touched - 3 * knife->weaponDamage) << "one hit per swing";
}

TEST_F(WeaponKnifeTest, ASwingHurtsWhatItReachesDuringTheSwingOnlyOnce) {
    auto* knife = MakeGun<WeaponKnife>(WeaponType::Knife, 0);
    EnemyHealth* near = MakeEnemy("Near", {0, 0, 1.0f}, 1000);
    EnemyHealth* far = MakeEnemy("Far", {0, 0, 6}, 1000);
    Frames(1);
    knife->transform()->SetPosition({0, 0, 0.1f});
    Frames(2);
    // Read after the blade has made contact, so the hit of the first touch is already taken off
    // and only the swing counts below.
    const float nearBefore = near->currentHealth;
    // Called directly while the stick stays at zero, so no second swing follows from input.
    knife->Attack();
    Frames(3);
    // The health sits on a child object, so the parent that carries the collider has to be moved.
    far->transform()->parent()->SetPosition({0.3f, 0, 1.2f});  // walks into the swinging blade
    RunFor(knife->weaponReloadTime - 0.1);
    EXPECT_FLOAT_EQ(near->currentHealth, nearBefore - knife->weaponDamage);
    EXPECT_FLOAT_EQ(far->currentHealth, 1000 - knife->weaponDamage)
        << "hurt by the swing, not once more by the touch";
}

}  // namespace
