// A bullet in flight: damage once on an enemy, stopped by borders, back to the pool on its own.
#include "WeaponTestKit.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"

using namespace weapon_test;

namespace {

// Follows single pistol bullets from the shot through free flight to a contact or the end of their
// lifetime, and then back into the pool. Shoot makes a new gun each time and keeps it in pistol,
// which InPool reads, so InPool needs an earlier Shoot and judges a bullet against the latest
// gun's pool. The tests advance the world with RunFor or Frames and look at the same bullet object
// between steps.
class BulletContactTest : public WeaponWorldTest {
protected:
    // One pistol shot straight along +z from the origin.
    Bullet* Shoot(float speed = 0) {
        // A speed of 0 leaves the configured bullet speed alone; only a positive one replaces it.
        pistol = MakeGun(WeaponType::Pistol, 0, [&](WeaponDataConfig& w) {
            if (speed > 0) w.bulletMoveSpeed = speed;
        });
        pistol->canFire = true;
        pistol->FireBullet();
        return pistol->_bulletPool->tempBulletObj.get();
    }
    bool InPool(Bullet* b) const {
        // Both halves count: a bullet in flight has no parent, so a return shows as being switched
        // off and hanging under the pool again.
        return !b->gameObject()->activeSelf() && b->transform()->parent() == pistol->_bulletPool->transform();
    }
    WeaponFireable* pistol = nullptr;
};

TEST_F(BulletContactTest, AnEnemyIsHurtOnceAndTheBulletGoesStraightBack) {
    EnemyHealth* enemy = MakeEnemy("Enemy", {0, 0, 6});
    Bullet* bullet = Shoot();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_EQ(bullet->transform()->parent(), nullptr) << "flies free of the gun";
    RunFor(0.6);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100 - pistol->bulletDamage);
    EXPECT_TRUE(InPool(bullet));
}

TEST_F(BulletContactTest, BordersByTagOrLayerStopTheBulletBehindItsImpact) {
    struct Case {
        const char* tag;
        int layer;
    };
    for (const Case c : {Case{"Border", 0}, Case{"Untagged", 13}}) {
        platform::GameObject* wall = world->CreateGameObject("Wall");
        wall->SetTag(c.tag);
        wall->SetLayer(c.layer);
        wall->transform()->SetPosition({0, 0, 5});
        wall->AddComponent<platform::BoxCollider>()->size = {4, 4, 1};
        Bullet* bullet = Shoot();
        RunFor(0.3);
        EXPECT_TRUE(bullet->isBulletHit) << c.tag << c.layer;
        EXPECT_FALSE(bullet->bulletContent->activeSelf());
        EXPECT_TRUE(bullet->_hitEffect->activeSelf());
        const float z = bullet->transform()->position().z;
        RunFor(0.1);
        EXPECT_FLOAT_EQ(bullet->transform()->position().z, z) << "stopped";
        RunFor(bullet->waitTime);
        EXPECT_TRUE(InPool(bullet));
        EXPECT_TRUE(bullet->bulletContent->activeSelf());
        EXPECT_FALSE(bullet->_hitEffect->activeSelf());
        platform::Destroy(wall);
        Frames(1);
    }
}

TEST_F(BulletContactTest, FastBulletsHitWhatLiesOnTheirPathBetweenSteps) {
    // The faster the bullet, the further it jumps in one step: at 1000 units/s a sixtieth of a
    // second covers about 16.7 units, past the enemy at z = 12, so testing end positions alone
    // would miss it.
    for (const float speed : {40.0f, 160.0f, 1000.0f}) {
        // One bullet's damage kills it.
        EnemyHealth* enemy =
            MakeEnemy("Enemy", {0, 0, 12}, data->Weapons().GetConfig(WeaponType::Pistol)->bulletDamage);
        Bullet* bullet = Shoot(speed);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(enemy->currentHealth, 0) << speed << " units/s";
        EXPECT_TRUE(InPool(bullet)) << speed;
        platform::Destroy(enemy->transform()->parent()->gameObject());
        Frames(1);
    }
}

TEST_F(BulletContactTest, AFastBulletStopsAtTheFirstBorderOnItsPathAndNotBeyond) {
    platform::GameObject* wall = world->CreateGameObject("Wall");
    wall->SetTag("Border");
    wall->transform()->SetPosition({0, 0, 8});
    wall->AddComponent<platform::BoxCollider>()->size = {4, 4, 0.5f};
    EnemyHealth* behind = MakeEnemy("Behind", {0, 0, 14});
    Bullet* bullet = Shoot(1000);
    RunFor(0.1);
    EXPECT_TRUE(bullet->isBulletHit);
    // The wall's near face lies at 8 - 0.5 / 2 = 7.75. Unstopped, the bullet would cover 100 units
    // in this 0.1 s.
    EXPECT_NEAR(bullet->transform()->position().z, 7.75f, 0.2f) << "the impact shows on the wall";
    EXPECT_FLOAT_EQ(behind->currentHealth, 100);
}

TEST_F(BulletContactTest, ABulletThatMeetsNothingReturnsAfterItsLifetime) {
    Bullet* bullet = Shoot();
    // The two runs bracket the lifetime: still flying 0.1 s before its end, pooled 0.1 s after it.
    RunFor(bullet->bulletDisableTime - 0.1);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(InPool(bullet));
}

}  // namespace
