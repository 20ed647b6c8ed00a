// The autoplay bot's choices: the gun it holds, when it fires and reloads, where a grenade goes.
#include <gtest/gtest.h>

#include "player/AutoplayTactics.h"

using platform::Vector3;
using Gun = AutoplayTactics::Gun;

namespace {

// Pistol (endless, weak), a dry AK-47, a loaded shotgun, a shotgun with only a reserve, a gun not owned.
const Gun kPistol{true, true, 12, 0, 57};
const Gun kDryRifle{true, false, 0, 0, 140};
const Gun kShotgun{true, false, 6, 12, 80};
const Gun kReserveOnly{true, false, 0, 6, 80};
const Gun kNotOwned{false, false, 30, 60, 500};

TEST(AutoplayTacticsTest, HoldsAGunWithAmmunitionPreferringTheCurrentThenTheStrongest) {
    struct Case {
        std::vector<Gun> guns;
        int current, expected;
    };
    const Case cases[] = {
        {{kPistol, kDryRifle, kShotgun}, 0, 0},   // the pistol in hand still fires: kept
        {{kPistol, kDryRifle, kShotgun}, 1, 2},   // the rifle ran dry: the shotgun hurts more than the pistol
        {{kPistol, kDryRifle}, 1, 0},             // only the pistol is left
        {{kPistol, kReserveOnly}, 1, 1},          // an empty clip with a reserve reloads, no switch
        {{kPistol, kDryRifle, kNotOwned}, 1, 0},  // a gun not owned is never taken
        {{kDryRifle, kNotOwned}, 0, -1},          // nothing can fire
        {{kPistol, kShotgun}, -1, 1},             // nothing in hand yet: the strongest
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoplayTactics::PickGun(c.guns, c.current), c.expected) << "current " << c.current;
}

TEST(AutoplayTacticsTest, FiresOnlyInRangeAndInSight) {
    EXPECT_TRUE(AutoplayTactics::ShouldFire(10, 16, true));
    EXPECT_TRUE(AutoplayTactics::ShouldFire(16, 16, true));
    EXPECT_FALSE(AutoplayTactics::ShouldFire(16.5f, 16, true));
    EXPECT_FALSE(AutoplayTactics::ShouldFire(3, 16, false));  // behind a wall
}

TEST(AutoplayTacticsTest, ReloadsALowClipOnlyWhenNoEnemyIsNear) {
    const Gun low{true, false, 2, 30, 0};
    EXPECT_TRUE(AutoplayTactics::ShouldReload(low, 6, 0.5f, 12, 10));
    EXPECT_FALSE(AutoplayTactics::ShouldReload(low, 6, 0.5f, 8, 10));  // an enemy is close
    EXPECT_FALSE(AutoplayTactics::ShouldReload({true, false, 3, 30, 0}, 6, 0.5f, 12, 10));  // half full
    EXPECT_FALSE(AutoplayTactics::ShouldReload({true, false, 2, 0, 0}, 6, 0.5f, 12, 10));   // nothing to load
    EXPECT_FALSE(AutoplayTactics::ShouldReload({true, true, 2, 0, 0}, 12, 0.5f, 12, 10));   // endless gun
}

TEST(AutoplayTacticsTest, ThrowsAtTheBiggestGroupInReachThatSparesTheThrower) {
    const Vector3 from(0, 0, 0);
    Vector3 target;
    // Three together 8 ahead, two 6 to the side: the three.
    std::vector<Vector3> enemies{{0, 0, 8}, {1, 0, 9}, {-1, 0, 8}, {6, 0, 0}, {6, 0, 1}};
    ASSERT_TRUE(AutoplayTactics::GrenadeTarget(enemies, from, 12, 4.5f, 3, target));
    EXPECT_GT(target.z, 7);
    // The same group beyond the throw range, or too close to the thrower, or too small: no throw.
    EXPECT_FALSE(
        AutoplayTactics::GrenadeTarget({{0, 0, 14}, {1, 0, 15}, {-1, 0, 14}}, from, 12, 4.5f, 3, target));
    EXPECT_FALSE(
        AutoplayTactics::GrenadeTarget({{0, 0, 3}, {1, 0, 4}, {-1, 0, 3}}, from, 12, 4.5f, 3, target));
    EXPECT_FALSE(
        AutoplayTactics::GrenadeTarget({{0, 0, 8}, {1, 0, 9}, {9, 0, 0}}, from, 12, 4.5f, 3, target));
}

}  // namespace

namespace {
using Foe = AutoplayTactics::Foe;

// A foe at (x, 0, z) moving with ground velocity (vx, vz).
Foe At(float x, float z, bool keepsFar, bool awake, float vx = 0, float vz = 0) {
    Foe foe;
    foe.position = Vector3(x, 0, z);
    foe.velocity = Vector3(vx, 0, vz);
    foe.keepsFar = keepsFar;
    foe.bites = !keepsFar;
    foe.awake = awake;
    return foe;
}
}  // namespace

TEST(AutoplayTacticsTest, ShootsTheNearLeaperFirstThenFinishesTheAwakeBeforeWakingTheIdle) {
    const Vector3 at(0, 0, 0);
    struct Case {
        const char* what;
        std::vector<Foe> foes;
        int expected;
    };
    const Case cases[] = {
        {"no foes", {}, -1},
        {"the nearest when all are awake", {At(9, 0, false, true), At(6, 0, false, true)}, 1},
        {"an awake pack before a nearer idle sentry", {At(8, 0, false, false), At(20, 0, false, true)}, 1},
        {"an idle foe right by beats an awake one far off",
         {At(3, 0, false, false), At(25, 0, false, true)},
         0},
        {"a leaper inside the keep-away ring before a nearer biter",
         {At(4, 0, false, true), At(10, 0, true, true)},
         1},
        {"a bomber charging from afar before the awake",
         {At(5, 0, false, true), At(0, 30, true, true, 0, -6)},
         1},
        {"a distant leaper walking away is no threat",
         {At(5, 0, false, true), At(0, 30, true, true, 0, 3)},
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoplayTactics::PickTarget(c.foes, at, 8), c.expected) << c.what;
}

TEST(AutoplayTacticsTest, BacksOffBitersInsideReachAndLeapersInsideTheRingOrCharging) {
    const Vector3 at(0, 0, 0);
    struct Case {
        const char* what;
        Foe foe;
        bool expected;
    };
    const Case cases[] = {
        {"a biter inside its reach", At(4, 0, false, true), true},
        {"a biter at the keep distance", At(6, 0, false, true), false},
        {"a leaper inside the ring", At(7, 0, true, true), true},
        {"a leaper standing beyond the ring", At(11, 0, true, true), false},
        {"a leaper charging from beyond the ring", At(11, 0, true, true, -5, 0), true},
        {"a leaper charging from beyond the charge distance", At(15, 0, true, true, -5, 0), false},
        {"a leaper walking past", At(11, 0, true, true, 0, 5), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoplayTactics::ShouldBackOff(c.foe, at, 4.5f, 8, 13), c.expected) << c.what;
}
