// What leaves the muzzle: pellets per shot, spread inside the configured angle, release firing.
#include <cmath>
#include <set>

#include "WeaponTestKit.h"
#include "platform/core/Random.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/WeaponHoldAndFire.h"

using namespace weapon_test;

namespace {

// Reads shots from the bullet pool instead of waiting for hits, so a test can check directions
// right after firing.
class WeaponShotTest : public WeaponWorldTest {
protected:
    // Yaw of every bullet in flight, relative to the gun's.
    std::vector<float> FlyingYaws(WeaponFireable* gun) {
        std::vector<float> yaws;
        const float gunYaw = gun->transform()->eulerAngles().y;
        // The pool also holds bullets that are not in use. Only active ones count as flying, and
        // empty slots are skipped.
        for (auto& b : gun->_bulletPool->_listObjects)
            if (b && b->gameObject()->activeSelf()) {
                float d = b->transform()->eulerAngles().y - gunYaw;
                // Brings the difference into -180 to 180 so that angles across the zero mark
                // compare properly: a bullet at 358 and a gun at 3 give 355, which becomes -5.
                d = std::remainder(d, 360.0f);
                yaws.push_back(d);
            }
        return yaws;
    }
};

TEST_F(WeaponShotTest, AShotgunShotSpendsOneRoundAndSpraysEverySubBulletInsideTheSpread) {
    // A fixed seed makes the drawn angles the same on every run.
    platform::Random::Seed(7);
    auto* shotgun = MakeGun(WeaponType::Shotgun, 30, [](WeaponDataConfig& w) {
        w.subBulletCounts = 8;
        w.weaponFireRecoilRate = 12;
    });
    shotgun->transform()->SetEulerAngles({0, 40, 0});
    // Each pellet takes a bullet of its own, so the pool must hold a full clip times the eight
    // pellets set above.
    EXPECT_EQ(shotgun->_bulletPool->ammountToPool, shotgun->weaponClipCapacity * 8);
    const int clip = shotgun->totalClipBullets;
    // The input flag is raised by hand for a single frame, so the clip can be compared with
    // exactly one round less.
    shotgun->isValidInput = true;
    Frames(1);
    shotgun->isValidInput = false;
    EXPECT_EQ(shotgun->totalClipBullets, clip - 1);
    const auto yaws = FlyingYaws(shotgun);
    ASSERT_EQ(yaws.size(), 8u);
    std::set<float> distinct(yaws.begin(), yaws.end());
    EXPECT_GT(distinct.size(), 4u) << "each pellet draws its own angle";
    // The limit applies to either side of the gun's own yaw of 40, and the small margin absorbs
    // rounding in the angle conversion.
    for (float y : yaws) EXPECT_LE(std::fabs(y), 12.0f + 1e-3f);
}

TEST_F(WeaponShotTest, SpreadStaysInsideTheAngleAndAStraightGunHasNone) {
    struct Case {
        WeaponType type;
        float spread;
    };
    // A spread of 0 marks a gun expected to shoot straight. It is still configured with a rate of
    // 8 below, which shows that the gun ignores the setting and does not merely lack one.
    for (const Case c :
         {Case{WeaponType::Ak47, 5}, Case{WeaponType::Pistol, 0}, Case{WeaponType::Flamethrower, 0}}) {
        // Seeding inside the loop keeps each gun's draws independent of the order of the cases.
        platform::Random::Seed(3);
        auto* gun = MakeGun(
            c.type, 500, [&](WeaponDataConfig& w) { w.weaponFireRecoilRate = c.spread > 0 ? c.spread : 8; });
        std::vector<float> all;
        float widest = 0;
        for (int shot = 0; shot < 20; ++shot) {
            // No frame runs between these shots, so no cool-down can pass. Setting the flag by
            // hand lets each shot go ahead.
            gun->canFire = true;
            gun->FireBullet();
            for (float y : FlyingYaws(gun)) widest = std::max(widest, std::fabs(y));
        }
        if (c.spread > 0) {
            EXPECT_LE(widest, c.spread + 1e-3f) << EnumName(c.type);
            // The upper limit alone would also accept a gun that never spreads. For a spread of 5,
            // at least one bullet must stray by more than 2.5 degrees.
            EXPECT_GT(widest, c.spread * 0.5f) << EnumName(c.type) << ": the angle is actually used";
        } else {
            EXPECT_LT(widest, 1e-3f) << EnumName(c.type);
        }
    }
}

TEST_F(WeaponShotTest, TheCrossbowShootsOnReleaseAfterAimingAndNotFromALightTouch) {
    auto* crossbow = MakeGun<WeaponHoldAndFire>(WeaponType::Crossbow, 10);
    ASSERT_NE(crossbow, nullptr);
    const int clip = crossbow->totalClipBullets;
    aim = {0, 0.8f};
    Frames(10);
    EXPECT_EQ(crossbow->totalClipBullets, clip) << "aiming alone does not shoot";
    aim = {0, 0};
    Frames(1);
    EXPECT_EQ(crossbow->totalClipBullets, clip - 1);
    // Waits out the fire rate after the first shot. Otherwise the second release could be refused
    // by the cool-down, and the check would pass for the wrong reason.
    RunFor(crossbow->fireRate + 0.1);
    aim = {0.2f, 0};
    Frames(5);
    aim = {0, 0};
    Frames(2);
    EXPECT_EQ(crossbow->totalClipBullets, clip - 1) << "released from below 0.3";
}

TEST_F(WeaponShotTest, ThePoolHandsOutItsBulletsInStrictRotation) {
    auto* pistol = MakeGun(WeaponType::Pistol, 0);
    BulletPool* pool = pistol->_bulletPool.get();
    ASSERT_EQ(pool->_listObjects.size(), static_cast<std::size_t>(pistol->weaponClipCapacity));
    std::vector<Bullet*> order;
    // Asks for two more than the pool holds, so the rotation has to wrap. With n bullets, requests
    // n and n + 1 must return the first and second again, although none was handed back.
    for (std::size_t i = 0; i < pool->_listObjects.size() + 2; ++i) order.push_back(pool->GetPooledObject());
    for (std::size_t i = 0; i < pool->_listObjects.size(); ++i)
        EXPECT_EQ(order[i], pool->_listObjects[i].get());
    EXPECT_EQ(order[pool->_listObjects.size()], order[0]);
    EXPECT_EQ(order[pool->_listObjects.size() + 1], order[1]);
}

}  // namespace
