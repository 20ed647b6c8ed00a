// The character with the real weapons manager and the shipped weapon templates.
#include "PlayerTestKit.h"
#include "weapons/WeaponFireable.h"
#include "weapons/WeaponThrowable.h"
#include "weapons/WeaponsManager.h"

using namespace player_test;

namespace {

class PlayerWeaponsIntegrationTest : public PlayerWorldTest {
protected:
    // The manager is created before Init, so Init builds real weapons from the player's records
    // instead of keeping a prepared list. The two parents and the stored weapon are set first for
    // the same reason: Init is the call that uses them.
    PlayerWeaponsIntegrationTest() {
        world->CreateGameObject("WeaponsManager")->AddComponent<Zintra::Weapon::WeaponsManager>();
        player = MakePlayer();
        player->gunParent = world->CreateGameObject("GunParent", player->transform())->transform();
        player->grenadeParent = world->CreateGameObject("GrenadeParent", player->transform())->transform();
        data->playerData.lastSelectedWeapon = WeaponType::Pistol;
        player->Init(false);
    }
    Player* player = nullptr;
};

TEST_F(PlayerWeaponsIntegrationTest, InitBuildsOneWeaponPerRecordAndHoldsTheStoredOne) {
    EXPECT_EQ(player->listWeaponBase.size(), data->playerData.weapons.size());
    ASSERT_NE(player->currentWeapon.get(), nullptr);
    EXPECT_EQ(player->currentWeapon->weaponType, WeaponType::Pistol);
    EXPECT_TRUE(player->currentWeapon->gameObject()->activeSelf());
    ASSERT_NE(player->currentGrenade.get(), nullptr);
    EXPECT_FALSE(player->currentGrenade->gameObject()->activeSelf());
    // Remembered so that a repeated Init which built the weapons again would show as a longer
    // list.
    const std::size_t count = player->listWeaponBase.size();
    player->Init(false);
    EXPECT_EQ(player->listWeaponBase.size(), count);
    EXPECT_EQ(player->listWeaponThrowables.size(), 1u);
}

TEST_F(PlayerWeaponsIntegrationTest, TheAimStickFiresTheGunInHand) {
    // This stick position is about 0.85 long and counts as firing input; the later (0.3, 0.3) is
    // about 0.42 long and does not.
    input->aimDirection = {0.6f, 0.6f};
    Frames(3);
    EXPECT_TRUE(player->currentWeapon->isValidInput);
    input->aimDirection = {0.3f, 0.3f};
    Frames(1);
    EXPECT_FALSE(player->currentWeapon->isValidInput);
    // The enum value serves as the list index, so this relies on the weapon list following the
    // order of WeaponType. With the knife selected currentWeapon is null, and code that needs
    // whatever is in hand has to go through CurrentHandWeapon.
    player->ChangeGunTo(static_cast<int>(WeaponType::Knife), false);
    EXPECT_EQ(player->currentWeapon.get(), nullptr) << "the knife is not a firearm";
    input->aimDirection = {0.8f, 0};
    Frames(1);
    EXPECT_TRUE(player->CurrentHandWeapon()->isValidInput) << "the knife swings on the same rule";
}

}  // namespace
