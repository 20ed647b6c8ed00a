// Shooting crates open: health, the bar, the reward left where the crate stood and the bullet spent.
#include "DropsTestKit.h"
#include "enemies/HealthBar.h"
#include "platform/render/ParticleSystem.h"

using namespace drops_test;

namespace {

class CrateTest : public DropsWorldTest {
protected:
    // An opened crate is switched off but not destroyed, so tests may go on reading it through the
    // same reference.
    bool Opened(Crate& crate) const { return !crate.gameObject()->activeSelf(); }
};

TEST_F(CrateTest, AOneHitCrateOpensWithTheFirstBulletAtAnySpeed) {
    struct Case {
        float speed;  // slow: a trigger contact; fast: the bullet's swept path finds the crate
        const char* what;
    };
    // The bullet starts 2.5 short of the crate. At speed 4 it needs about 0.63 seconds, inside the
    // one-second run; at 120 it would move 2 units in a sixtieth of a second and could step over a
    // thin contact.
    for (const Case& c : {Case{4, "slow"}, Case{120, "fast"}}) {
        Crate* crate = MakeCrate();
        crate->transform()->SetPosition({0, 0, 5});
        ASSERT_EQ(crate->maxHealth, 1);
        ASSERT_EQ(crate->currentHealth, 1);
        Frames(1);
        auto* bullet = Shoot({0, 0.5f, 2.5f}, 5);
        bullet->moveSpeed = c.speed;
        RunFor(1.0);
        EXPECT_TRUE(Opened(*crate)) << c.what;
        EXPECT_FALSE(bullet->gameObject()->activeSelf()) << c.what << ": the bullet ends at the crate";
        const bool ammo = crate->droppedWeaponAmmo->gameObject()->activeSelf();
        const bool item = crate->crateDroppedItem->gameObject()->activeSelf();
        // Exactly one of the two rewards may be showing: both or neither fails.
        EXPECT_TRUE(ammo != item) << c.what << ": one reward";
        const Vector3 at = crate->crateDroppedItem->transform()->position();
        EXPECT_NEAR(at.z, 5, 1e-3) << "the item stays where the crate stood";
        // The item must have left the crate, since a child of a switched-off object would be
        // hidden with it.
        EXPECT_EQ(crate->crateDroppedItem->transform()->parent(), nullptr);
        // The freed item no longer goes away with its crate, so it is cleared before the next
        // crate goes up on the same spot.
        platform::Destroy(crate->crateDroppedItem->gameObject());
        Frames(1);
    }
}

TEST_F(CrateTest, ASturdyCrateTakesEachHitOffItsHealthAndBar) {
    Crate* crate = MakeCrate("templates/props/CrateSturdy.json");
    crate->transform()->SetPosition({0, 0, 5});
    Frames(1);
    ASSERT_TRUE(crate->healthBar);
    EXPECT_FLOAT_EQ(crate->healthBar->fillAmount(), 1);
    const float max = crate->maxHealth;
    crate->TakeDamage(5);
    EXPECT_FLOAT_EQ(crate->currentHealth, max - 5);
    // The bar shows the share of health left: with a maximum of 20, a hit of 5 gives 15 / 20 =
    // 0.75.
    EXPECT_FLOAT_EQ(crate->healthBar->fillAmount(), (max - 5) / max);
    EXPECT_FALSE(Opened(*crate));
    // Negative damage heals, and the large amount here would overshoot the maximum if it were not
    // capped.
    crate->TakeDamage(-100);
    EXPECT_FLOAT_EQ(crate->currentHealth, max) << "never above its maximum";
    crate->TakeDamage(max + 50);
    EXPECT_FLOAT_EQ(crate->currentHealth, 0) << "never below nothing";
    EXPECT_TRUE(Opened(*crate));
    // Adding the two flags counts the rewards showing. The count is taken before the extra hit so
    // that the two can be compared.
    const int rewards = crate->droppedWeaponAmmo->gameObject()->activeSelf() +
                        crate->crateDroppedItem->gameObject()->activeSelf();
    crate->TakeDamage(5);
    EXPECT_EQ(crate->droppedWeaponAmmo->gameObject()->activeSelf() +
                  crate->crateDroppedItem->gameObject()->activeSelf(),
              rewards)
        << "a broken crate gives nothing more";
    EXPECT_EQ(rewards, 1);
}

TEST_F(CrateTest, BreakingLeavesSplintersAndASound) {
    Crate* crate = MakeCrate();
    crate->transform()->SetPosition({0, 0, 5});
    Frames(1);
    crate->TakeDamage(1);
    Frames(1);
    ASSERT_TRUE(crate->breakEffect);
    // Checks the parents as well as the object itself, so it would fail if the splinters were
    // still attached to the switched-off crate.
    EXPECT_TRUE(crate->breakEffect->gameObject()->activeInHierarchy()) << "the splinters outlive the crate";
    EXPECT_EQ(sounds->PlayCount("CrateBreak"), 1);
}

}  // namespace
