// Clip and reserve arithmetic, the fire interval, reloads and the hints of a gun.
#include <cmath>

#include "WeaponTestKit.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"

using namespace weapon_test;

namespace {

// Exercises a gun's ammunition as two linked stores, the clip on the gun and the reserve in the
// weapon's record. Making a gun already loads its clip from the reserve, so the expected numbers
// start from what is left after that: 40 rounds with a 30-round clip begin as 30 and 10. Tests
// then hold isValidInput, call the reload methods or set the clip by hand, and read the results
// from both stores, the recorded events and the popup text.
class WeaponFireableTest : public WeaponWorldTest {};

TEST_F(WeaponFireableTest, LoadingTheClipTakesFromTheReserveUpToTheCapacity) {
    struct Case {
        int reserve;
        bool infinite;
        int clip, reserveAfter;
        bool canFire;
    };
    // A short reserve goes into the clip whole, as with 10, and an empty one leaves a gun that
    // can't fire. The endless row fills all 30 although only 5 are stored, and those 5 stay.
    const Case cases[] = {
        {100, false, 30, 70, true}, {30, false, 30, 0, true}, {10, false, 10, 0, true},
        {0, false, 0, 0, false},    {5, true, 30, 5, true},
    };
    for (const auto& c : cases) {
        auto* gun = MakeGun(WeaponType::Ak47, c.reserve, [&](WeaponDataConfig& w) {
            w.weaponBulletClipCapacity = 30;
            w.isAmmoInfinite = c.infinite;
        });
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->totalClipBullets, c.clip) << c.reserve;
        EXPECT_EQ(Record(WeaponType::Ak47).bullets, c.reserveAfter) << c.reserve;
        EXPECT_EQ(gun->canFire, c.canFire) << c.reserve;
        ASSERT_FALSE(bulletEvents.empty());
        EXPECT_EQ(bulletEvents.back().clip, c.clip);
        EXPECT_EQ(bulletEvents.back().reserve, c.reserveAfter);
        EXPECT_EQ(bulletEvents.back().infinite, c.infinite);
    }
}

TEST_F(WeaponFireableTest, ThirtyRoundsAtTheFireRateThenTheGunFallsSilentAndSaysItIsEmpty) {
    auto* gun = MakeGun(WeaponType::Ak47, 30, [](WeaponDataConfig& w) {
        w.weaponBulletClipCapacity = 30;
        w.weaponFireRate = 0.1f;
    });
    // Loading the clip at creation has already raised events; dropping them leaves one per shot to
    // count.
    bulletEvents.clear();
    gun->isValidInput = true;
    // Thirty shots 0.1 s apart take about 3 s, so the rest of the time shows that nothing more
    // happens with the trigger held.
    RunFor(5);
    ASSERT_EQ(bulletEvents.size(), 30u) << "one event per shot, no reload without a reserve";
    for (std::size_t i = 1; i < bulletEvents.size(); ++i)
        EXPECT_GE(bulletEvents[i].time - bulletEvents[i - 1].time, 0.1f - 1e-4f) << "shot " << i;
    EXPECT_EQ(gun->totalClipBullets, 0);
    EXPECT_FALSE(gun->canFire);
    EXPECT_TRUE(reloadEvents.empty());
    EXPECT_EQ(popupText->text, "Gun Is Empty");
}

TEST_F(WeaponFireableTest, AnEmptyClipReloadsBySelfWithTheSoundTwiceAndTakesWhatIsLeft) {
    auto* gun = MakeGun(WeaponType::Ak47, 40, [](WeaponDataConfig& w) {
        w.weaponBulletClipCapacity = 30;
        w.weaponRealodTime = 2;
        w.weaponFireRate = 0.1f;
    });
    ASSERT_EQ(Record(WeaponType::Ak47).bullets, 10);
    // One round left means that a single frame of held fire empties the clip.
    gun->totalClipBullets = 1;
    gun->isValidInput = true;
    Frames(1);
    gun->isValidInput = false;
    RunFor(0.2);  // the fire interval ends on an empty clip
    ASSERT_EQ(reloadEvents.size(), 1u);
    EXPECT_FLOAT_EQ(reloadEvents[0], 2.0f);
    EXPECT_TRUE(gun->isGunRealoding);
    EXPECT_EQ(CountSound("Reload"), 1);
    RunFor(0.9);
    EXPECT_EQ(CountSound("Reload"), 1);
    // The 2 s reload began about 0.1 s into the earlier wait, so it is now roughly 1.4 s old and
    // past the 1.25 s mark where the sound repeats.
    RunFor(0.4);
    EXPECT_EQ(CountSound("Reload"), 2) << "again 0.75 s before the end";
    RunFor(0.8);
    EXPECT_FALSE(gun->isGunRealoding);
    // Only 10 rounds were in reserve, so the clip ends at 10 instead of 30.
    EXPECT_EQ(gun->totalClipBullets, 10);
    EXPECT_EQ(Record(WeaponType::Ak47).bullets, 0);
    EXPECT_TRUE(gun->canFire);
}

TEST_F(WeaponFireableTest, AManualReloadNeedsRoomInTheClipAndRoundsInTheReserve) {
    auto* full = MakeGun(WeaponType::Ak47, 100);
    full->CustomReload();
    EXPECT_TRUE(reloadEvents.empty()) << "full clip";

    // The case counts on the clip swallowing all 24 rounds at creation; a capacity below 24 would
    // leave a reserve and let the reload start.
    auto* dry = MakeGun(WeaponType::Carbine, 24);
    dry->totalClipBullets = 3;
    dry->CustomReload();
    EXPECT_TRUE(reloadEvents.empty()) << "empty reserve";

    // With capacity C, the reserve holds 20 - C + 2 when the new clip is taken, so a full clip
    // needs C to be at most 11.
    auto* partial = MakeGun(WeaponType::Shotgun, 20);
    partial->totalClipBullets = 2;
    partial->CustomReload();
    partial->CustomReload();  // a second press while it runs changes nothing
    ASSERT_EQ(reloadEvents.size(), 1u);
    RunFor(partial->weaponReloadTime + 0.1);
    EXPECT_EQ(partial->totalClipBullets, partial->weaponClipCapacity);
    // 20 loaded a clip at creation; the two rounds left went back before the new clip came out.
    EXPECT_EQ(Record(WeaponType::Shotgun).bullets, 20 - 2 * partial->weaponClipCapacity + 2);
}

TEST_F(WeaponFireableTest, AnEndlessGunShowsItsClipOnlyAndNeverTouchesTheStoredReserve) {
    auto* pistol = MakeGun(WeaponType::Pistol, 7);
    EXPECT_EQ(pistol->ReturnCurrentBullet(), "12");
    pistol->isValidInput = true;
    RunFor(10);  // through several automatic reloads
    EXPECT_EQ(Record(WeaponType::Pistol).bullets, 7);
    EXPECT_GE(reloadEvents.size(), 1u);
    pistol->RestoreBullets();
    EXPECT_EQ(Record(WeaponType::Pistol).bullets, 7);
    EXPECT_NE(popupText->text, "Low on ammo") << "no ammunition hints for an endless gun";

    auto* rifle = MakeGun(WeaponType::Ak47, 40);
    EXPECT_EQ(rifle->ReturnCurrentBullet(), "30/10");
    rifle->totalClipBullets = 12;
    rifle->RestoreBullets();
    // The 12 rounds in the clip join the 10 in reserve, and the clip is emptied so that they
    // aren't counted twice.
    EXPECT_EQ(Record(WeaponType::Ak47).bullets, 22);
    EXPECT_EQ(rifle->totalClipBullets, 0);
}

TEST_F(WeaponFireableTest, TheRestAreaMakesTheGunEndlessAndLeavesTheStoredReserveAsItWas) {
    auto* rifle = MakeGun(WeaponType::Ak47, 40);
    rifle->SetRestAreaData();
    // The first call hands the 30 loaded rounds back to the 10 in reserve and refills the clip for
    // free. A second hand-back would raise the record to 70.
    rifle->SetRestAreaData();  // the character asks once more
    EXPECT_TRUE(rifle->isAmmoInfinite);
    EXPECT_EQ(rifle->totalClipBullets, 30);
    EXPECT_EQ(Record(WeaponType::Ak47).bullets, 40);
}

TEST_F(WeaponFireableTest, LowAmmoMeansUnderAFifthOfAClipOfAtLeastTwo) {
    auto* rifle = MakeGun(WeaponType::Ak47, 100);
    const struct {
        int capacity, clip;
        // The bound is strict: a fifth of 30 is 6, so 6 isn't low and 5 is. A one-round clip is
        // never low, even when empty.
        bool low;
    } cases[] = {{30, 6, false}, {30, 5, true}, {1, 0, false}, {5, 0, true}};
    for (const auto& c : cases) {
        rifle->weaponClipCapacity = c.capacity;
        rifle->totalClipBullets = c.clip;
        EXPECT_EQ(rifle->IsWeaponAmmoLow(), c.low) << c.capacity << "/" << c.clip;
    }
}

TEST_F(WeaponFireableTest, AReloadCutShortByHidingTheGunIsFinishedWhenItIsShownAgain) {
    auto* rifle = MakeGun(WeaponType::Ak47, 60);
    rifle->totalClipBullets = 4;
    rifle->CustomReload();
    Frames(3);
    rifle->gameObject()->SetActive(false);
    bulletEvents.clear();
    rifle->gameObject()->SetActive(true);
    // No frame runs after the gun is shown, so the reload has to finish inside SetActive itself.
    // The 4 rounds go back to the 30 in reserve, 30 come out, and 4 remain.
    EXPECT_FALSE(rifle->isGunRealoding);
    EXPECT_EQ(rifle->totalClipBullets, 30);
    EXPECT_EQ(Record(WeaponType::Ak47).bullets, 4);
    ASSERT_FALSE(bulletEvents.empty());
    EXPECT_EQ(bulletEvents.back().clip, 30);
}

TEST_F(WeaponFireableTest, HoldingFireShowsTheHintForTheAmmunitionLeft) {
    struct Case {
        int clip, reserve;
        const char* hint;
    };
    // The clip is judged before the reserve: 5 of 30 is low and asks for a reload while rounds
    // remain, whereas 20 is enough, so only a small reserve brings a hint.
    const Case cases[] = {
        {0, 0, "Gun Is Empty"},
        {5, 40, "Reload the gun"},
        {20, 10, "Low on ammo"},
        {20, 40, ""},
    };
    auto* rifle = MakeGun(WeaponType::Ak47, 100);
    for (const auto& c : cases) {
        RunFor(1.2);  // the previous hint is gone
        // The last row expects no hint, so text left from an earlier row would fail it.
        popupText->text.clear();
        rifle->totalClipBullets = c.clip;
        Record(WeaponType::Ak47).bullets = c.reserve;
        // Holding the gun in its fire interval keeps this frame from firing, which would change
        // the clip count the row has set.
        rifle->canFire = false;  // in the fire interval
        rifle->isBulletFired = true;
        rifle->timer = 0;
        rifle->isValidInput = true;
        Frames(1);
        rifle->isValidInput = false;
        EXPECT_EQ(popupText->text, c.hint) << c.clip << "/" << c.reserve;
    }
}

}  // namespace
