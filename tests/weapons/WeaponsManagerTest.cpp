// Building the character's weapons from the shipped tables and templates.
#include "WeaponTestKit.h"
#include "weapons/Pistol.h"
#include "weapons/WeaponHoldAndFire.h"
#include "weapons/WeaponKnife.h"
#include "weapons/WeaponThrowable.h"
#include "weapons/WeaponsManager.h"

using namespace weapon_test;

namespace {

// The base constructor has already made the player data when this one adds the manager, so the
// generators have records to work from.
class WeaponsManagerTest : public WeaponWorldTest {
protected:
    WeaponsManagerTest() {
        manager = world->CreateGameObject("WeaponsManager")->AddComponent<WeaponsManager>();
        character = world->CreateGameObject("Character");
        // Away from the origin, so a weapon left at zero or placed by the hand's local offset
        // would be noticed. The hand ends up at (3.3, 1, 4.4) in the world.
        character->transform()->SetPosition({3, 0, 4});
        hand = world->CreateGameObject("Hand", character->transform());
        hand->transform()->SetLocalPosition({0.3f, 1, 0.4f});
    }
    WeaponsManager* manager = nullptr;
    platform::GameObject* character = nullptr;
    platform::GameObject* hand = nullptr;
};

TEST_F(WeaponsManagerTest, OneHiddenWeaponPerRecordInTypeOrderAtTheHand) {
    ASSERT_EQ(WeaponsManager::_instance, manager);
    const auto list = manager->GenerateWeaponsFor(character->transform(), hand->transform(), false);
    ASSERT_EQ(list.size(), 7u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_FALSE(list[i]->gameObject()->activeSelf()) << i;
        // The weapon hangs under the character and not under the hand. It only takes the hand's
        // position, which the next check compares in world space.
        EXPECT_EQ(list[i]->transform()->parent(), character->transform()) << i;
        EXPECT_NEAR(glm::length(list[i]->transform()->position() - hand->transform()->position()), 0, 1e-4f);
        // The list holds the common base type, so the checks on type and loading apply only to
        // entries that are fireable.
        if (auto* gun = dynamic_cast<WeaponFireable*>(list[i])) {
            // List order must equal the numeric order of the weapon types, because a position in
            // the list then also identifies the type. The casts below depend on this too.
            EXPECT_EQ(static_cast<std::size_t>(gun->weaponType), i);
            EXPECT_TRUE(gun->isWeaponIntialize);
        }
    }
    EXPECT_NE(dynamic_cast<Pistol*>(list[0]), nullptr);
    EXPECT_NE(dynamic_cast<WeaponHoldAndFire*>(list[4]), nullptr);
    EXPECT_NE(dynamic_cast<WeaponKnife*>(list[6]), nullptr);
    EXPECT_EQ(list[6]->ReturnCurrentBullet(), "") << "the knife has no rounds to show";
}

TEST_F(WeaponsManagerTest, RestAreaGunsAreEndlessAndOnlyTheGrenadeBecomesAThrowable) {
    // The last argument is the one that differs from the test above; passing true must give every
    // fireable gun endless ammunition.
    const auto list = manager->GenerateWeaponsFor(character->transform(), hand->transform(), true);
    for (auto* w : list) {
        if (auto* gun = dynamic_cast<WeaponFireable*>(w)) {
            EXPECT_TRUE(gun->isAmmoInfinite) << gun->weaponName;
        }
    }
    const auto throwables = manager->GenerateThrowablesFor(character->transform(), hand->transform(), false);
    // Exactly one entry is required, so any other extra weapon with a record must be left out and
    // not returned as null.
    ASSERT_EQ(throwables.size(), 1u);
    EXPECT_EQ(throwables[0]->extraWeaponType, ExtraWeaponType::Grenade);
    EXPECT_FALSE(throwables[0]->gameObject()->activeSelf());
    // A range above zero shows that the configuration was loaded, even though the object is still
    // hidden.
    EXPECT_GT(throwables[0]->weaponThrowRange, 0);
}

}  // namespace
