// Switching the weapon in hand, the grenade toggle and the one-time initialisation.
#include "PlayerTestKit.h"

using namespace player_test;

namespace {

class PlayerWeaponSwitchTest : public PlayerWorldTest {
protected:
    PlayerWeaponSwitchTest() {
        player = MakePlayer();
        Arm(player, 3);
        // Has to be set before Init, which reads it to pick the weapon to show.
        data->playerData.lastSelectedWeapon = WeaponType::Shotgun;
        player->Init(false);  // no weapons manager here: the stand-ins stay the list
    }
    Player* player = nullptr;
};

TEST_F(PlayerWeaponSwitchTest, InitTakesTheStoredWeaponAndASecondInitChangesNothing) {
    EXPECT_EQ(player->currentGunIndex, 1);
    EXPECT_TRUE(Weapon(player, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(Weapon(player, 0)->gameObject()->activeSelf());
    // Moves off the stored weapon without storing, so a second selection by Init would show up as
    // a jump from 2 back to 1.
    player->ChangeGunTo(2, false);
    player->Init(false);
    EXPECT_EQ(player->listWeaponBase.size(), 3u);
    EXPECT_EQ(player->currentGunIndex, 2) << "a second Init does not re-select the stored weapon";
}

TEST_F(PlayerWeaponSwitchTest, ChangeGunToTheCurrentIndexDoesNothingButForcefullyRerunsTheSwitch) {
    // Taken as a baseline because Init has already shown this weapon; the checks count from here.
    const int shown = Weapon(player, 1)->enables;
    player->ChangeGunTo(1, true);
    EXPECT_EQ(Weapon(player, 1)->enables, shown);
    player->ChangeGunToForcefully(1, false);
    EXPECT_EQ(Weapon(player, 1)->enables, shown + 1) << "hidden and shown again";
    EXPECT_TRUE(Weapon(player, 1)->gameObject()->activeSelf());
}

TEST_F(PlayerWeaponSwitchTest, SwitchingShowsOneWeaponAndStoresTheChoiceOnlyWhenAsked) {
    struct Case {
        int index;
        bool store;
        WeaponType stored;
    };
    // The rows run in order on one player. The first leaves Shotgun stored although the pistol is
    // in hand, and the last stores that same pistol.
    const Case cases[] = {
        {0, false, WeaponType::Shotgun}, {2, true, WeaponType::Ak47}, {0, true, WeaponType::Pistol}};
    for (const auto& c : cases) {
        player->ChangeGunTo(c.index, c.store);
        EXPECT_EQ(player->currentGunIndex, c.index);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Weapon(player, i)->gameObject()->activeSelf(), i == c.index) << i;
        EXPECT_EQ(data->playerData.lastSelectedWeapon, c.stored) << c.index;
    }
}

TEST_F(PlayerWeaponSwitchTest, NextWrapsAroundAndAnIndexOutsideTheListIsIgnored) {
    // With three weapons the two steps go 1 to 2, then 2 to 0.
    player->ChangeGunToNext(false);
    player->ChangeGunToNext(false);
    EXPECT_EQ(player->currentGunIndex, 0);
    // Index 9 is past the end of a list of three, so the pistol stays in hand and visible.
    player->ChangeGunTo(9, true);
    EXPECT_EQ(player->currentGunIndex, 0);
    EXPECT_TRUE(Weapon(player, 0)->gameObject()->activeSelf());
}

TEST_F(PlayerWeaponSwitchTest, TheGrenadeHidesTheGunAndBringsItBack) {
    player->ToggleGrenade(true);
    EXPECT_TRUE(player->isGrenadeSelected);
    EXPECT_FALSE(Weapon(player, 1)->gameObject()->activeSelf());
    player->ToggleGrenade(false);
    EXPECT_FALSE(player->isGrenadeSelected);
    EXPECT_TRUE(Weapon(player, 1)->gameObject()->activeSelf());
}

TEST_F(PlayerWeaponSwitchTest, AmmunitionTextsFollowTheListAndLeavingHidesEveryWeapon) {
    // The third weapon's text is left alone, and its entry is still expected as an empty string,
    // so positions match list indices.
    Weapon(player, 0)->text = "12";
    Weapon(player, 1)->text = "6/18";
    EXPECT_EQ(player->GetAllGunBulletCount(), (std::vector<std::string>{"12", "6/18", ""}));
    player->LeaveAllWeapon();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Weapon(player, i)->gameObject()->activeSelf());
}

}  // namespace
