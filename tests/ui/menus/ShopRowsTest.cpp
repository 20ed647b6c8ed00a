// The shop's gun and item rows: what each shows for the record, unlocking, a clip and one more
// item bought, the armour rule, and what happens without the coins.
#include <filesystem>
#include <functional>
#include <set>

#include "core/Constants.h"
#include "platform/core/Time.h"
#include "platform/services/KeyValueStore.h"
#include "ui/menus/ShopRowFlow.h"
#include "ui/menus/ShopTestKit.h"

namespace {

using zintra_test::ShopTest;

TEST(ShopRowFlow, TheLockTextNamesTheZoneToReachOrTheLevelToWin) {
    // (player's zone, item's zone, item's level)
    EXPECT_EQ(ShopRowFlow::LockText(0, 2, 0), "Unlock in Zone 3");
    EXPECT_EQ(ShopRowFlow::LockText(0, 1, 5), "Unlock in Zone 2");
    EXPECT_EQ(ShopRowFlow::LockText(2, 2, 5), "Unlock after Level 5");
    EXPECT_EQ(ShopRowFlow::LockText(0, 0, 8), "Unlock after Level 8");
}

TEST(ShopRowFlow, CountsShowAtLeastTwoDigits) {
    EXPECT_EQ(ShopRowFlow::TwoDigits(7), "07");
    EXPECT_EQ(ShopRowFlow::TwoDigits(0), "00");
    EXPECT_EQ(ShopRowFlow::TwoDigits(42), "42");
    EXPECT_EQ(ShopRowFlow::TwoDigits(130), "130");
}

// Each gun's row at a few points of the game: exactly one of the lock text, the unlock price or
// the owned rounds with the clip for sale.
TEST_F(ShopTest, EachGunRowShowsTheStateTheRecordIsIn) {
    enum State { Locked, OnSale, Owned };
    struct Row {
        int zone, level;
        WeaponType gun;
        State state;
        const char* lockText;
    };
    const Row rows[] = {
        {0, 0, WeaponType::Shotgun, Locked, "Unlock after Level 8"},
        {0, 0, WeaponType::Ak47, Locked, "Unlock in Zone 2"},
        {0, 0, WeaponType::Knife, Locked, "Unlock after Level 3"},
        {0, 9, WeaponType::Shotgun, OnSale, ""},
        {0, 9, WeaponType::Knife, OnSale, ""},
        {0, 9, WeaponType::Carbine, Locked, "Unlock in Zone 3"},
        {2, 0, WeaponType::Ak47, OnSale, ""},
        {2, 0, WeaponType::Carbine, OnSale, ""},
        {2, 0, WeaponType::Crossbow, Locked, "Unlock in Zone 4"},
        {0, 0, WeaponType::Pistol, Owned, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.zone) + "/" + std::to_string(r.level) + " gun " +
                     std::to_string(static_cast<int>(r.gun)));
        Record(r.zone, r.level, 100);
        shop->ShowView(ShopView::kWeaponsTab);
        WeaponViewItem* row = GunRow(r.gun);
        EXPECT_EQ(Shown(row->buttonLockInfo), r.state == Locked);
        EXPECT_EQ(Shown(row->buttonUnlock), r.state == OnSale);
        EXPECT_EQ(Shown(row->objectAmmo), r.state == Owned);
        EXPECT_FALSE(Shown(row->buttonBuyAmmo)) << "nothing here to buy rounds for";
        if (r.state == Locked) {
            EXPECT_EQ(row->textLockInfo->text, r.lockText);
        }
        if (r.state == OnSale) {
            EXPECT_EQ(row->textUnlockPrice->text, std::to_string(GunConfig(r.gun).unlockPrice));
        }
        const WeaponDataConfig& gun = GunConfig(r.gun);
        EXPECT_EQ(row->imageWeapon->sprite, r.state == Owned ? gun.unlockedSprite : gun.lockedSprite);
        shop->Hide();
    }
}

// The pistol never runs dry: owned, it shows unlimited rounds and nothing to buy.
TEST_F(ShopTest, TheInfiniteGunShowsAsOwnedWithNothingToBuy) {
    Record(0, 0, 1000);
    shop->ShowView(ShopView::kWeaponsTab);
    WeaponViewItem* pistol = GunRow(WeaponType::Pistol);
    EXPECT_EQ(pistol->textWeaponAmmoCount->text, WeaponViewItem::kUnlimitedText);
    EXPECT_TRUE(Shown(pistol->objectNormalAmmo));
    EXPECT_FALSE(Shown(pistol->buttonBuyAmmo));
    EXPECT_FALSE(Shown(pistol->buttonUnlock));
}

TEST_F(ShopTest, EachGunShowsTheAmmunitionItFires) {
    Record(0, 0, 0);
    shop->ShowView(ShopView::kWeaponsTab);
    for (WeaponType gun : {WeaponType::Ak47, WeaponType::Crossbow, WeaponType::Flamethrower}) {
        WeaponViewItem* row = GunRow(gun);
        const bool arrows = gun == WeaponType::Crossbow, flames = gun == WeaponType::Flamethrower;
        EXPECT_EQ(row->objectNormalAmmo->activeSelf(), !arrows && !flames);
        EXPECT_EQ(row->objectCrossbowAmmo->activeSelf(), arrows);
        EXPECT_EQ(row->objectFlamethrowerAmmo->activeSelf(), flames);
        Gun(gun).isAvailable = Gun(gun).isUnlocked = true;
    }
    shop->Hide();
    shop->ShowView(ShopView::kWeaponsTab);
    EXPECT_EQ(GunRow(WeaponType::Ak47)->textBuyAmmoCount->text, "30 Bullets");
    EXPECT_EQ(GunRow(WeaponType::Crossbow)->textBuyAmmoCount->text, "5 Arrow");
    EXPECT_EQ(GunRow(WeaponType::Flamethrower)->textBuyAmmoCount->text, "100 Flames");
}

// Unlocking with exactly the price: the gun is owned with its first rounds, the coins are gone
// (the top bar hears the change first), the shop's dot listeners hear it, and the store has it all.
TEST_F(ShopTest, UnlockingWithExactlyThePriceLeavesNoCoinsAndReachesTheStore) {
    const WeaponDataConfig& shotgun = GunConfig(WeaponType::Shotgun);
    Record(0, 9, shotgun.unlockPrice);
    int coinChange = 0, unlocks = 0;
    struct Listener {
        int* change;
        int* unlocks;
        void OnCoins(int value) { *change += value; }
        void OnUnlock() { ++*unlocks; }
    } listener{&coinChange, &unlocks};
    EventManager::onCoinValueChanged.Add(&listener, &Listener::OnCoins);
    EventManager::onWeaponUnlock.Add(&listener, &Listener::OnUnlock);
    shop->ShowView(ShopView::kWeaponsTab);
    PressIn(GunRow(WeaponType::Shotgun), "WeaponUnlock");
    EXPECT_EQ(data->playerData.coin, 0);
    EXPECT_EQ(coinChange, -shotgun.unlockPrice);
    EXPECT_EQ(unlocks, 1);
    WeaponViewItem* row = GunRow(WeaponType::Shotgun);
    EXPECT_TRUE(Shown(row->buttonBuyAmmo));
    EXPECT_FALSE(Shown(row->buttonUnlock));
    EXPECT_EQ(row->textWeaponAmmoCount->text, std::to_string(shotgun.initialBullets));
    EventManager::onCoinValueChanged.Remove(&listener, &Listener::OnCoins);
    EventManager::onWeaponUnlock.Remove(&listener, &Listener::OnUnlock);

    const PlayerData stored = StoredRecord();
    EXPECT_EQ(stored.coin, 0);
    EXPECT_TRUE(stored.weapons[static_cast<int>(WeaponType::Shotgun)].isUnlocked);
    EXPECT_EQ(stored.weapons[static_cast<int>(WeaponType::Shotgun)].bullets, shotgun.initialBullets);
}

// A purchase reaches the store as one write: while the shop's listeners hear of it, another
// reader of the store file still finds the record as it was before the purchase.
TEST_F(ShopTest, APurchaseReachesTheStoreWhole) {
    const WeaponDataConfig& shotgun = GunConfig(WeaponType::Shotgun);
    Record(0, 9, 1000);
    data->SavePlayerData();
    static std::filesystem::path file;
    static std::string seenMidway;
    file = dir.path() / "prefs.sqlite3";
    seenMidway.clear();
    struct Reader {
        static void OnUnlock() { seenMidway = platform::KeyValueStore(file).GetString("PDATA"); }
    };
    const std::string before = Prefs::GetString("PDATA", "");
    EventManager::onWeaponUnlock.Add(&Reader::OnUnlock);
    shop->ShowView(ShopView::kWeaponsTab);
    PressIn(GunRow(WeaponType::Shotgun), "WeaponUnlock");
    EventManager::onWeaponUnlock.Remove(&Reader::OnUnlock);
    EXPECT_EQ(seenMidway, before) << "nothing of the purchase is in the file before all of it is";
    const PlayerData stored = StoredRecord();
    EXPECT_EQ(stored.coin, 1000 - shotgun.unlockPrice);
    EXPECT_TRUE(stored.weapons[static_cast<int>(WeaponType::Shotgun)].isUnlocked);
}

// 12 rounds and a clip of 30: the label counts 12 to 42 in two digits over a third of a second
// of real time (also in a paused game), and the buy button's dot goes.
TEST_F(ShopTest, AClipCountsTheRoundsUpAndClearsTheDot) {
    const WeaponDataConfig& ak = GunConfig(WeaponType::Ak47);
    ASSERT_EQ(ak.weaponBulletClipCapacity, 30);
    Record(1, 0, 1000);
    Gun(WeaponType::Ak47).isUnlocked = true;
    Gun(WeaponType::Ak47).bullets = 12;
    shop->ShowView(ShopView::kWeaponsTab);
    WeaponViewItem* row = GunRow(WeaponType::Ak47);
    EXPECT_TRUE(Shown(row->butAmmoNotificationObject));
    platform::Time::timeScale = 0;
    PressIn(row, "BuyWeaponAmmo");
    EXPECT_EQ(Gun(WeaponType::Ak47).bullets, 42);
    EXPECT_EQ(data->playerData.coin, 1000 - ak.ammoBuyPrice);
    EXPECT_FALSE(Shown(row->butAmmoNotificationObject));
    std::set<int> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        seen.insert(std::stoi(row->textWeaponAmmoCount->text));
    }
    EXPECT_EQ(row->textWeaponAmmoCount->text, "42");
    EXPECT_GT(seen.size(), 10u) << "it counts, rather than jumping";
    EXPECT_GE(*seen.begin(), 12);
    EXPECT_EQ(StoredRecord().weapons[static_cast<int>(WeaponType::Ak47)].bullets, 42);
}

TEST_F(ShopTest, ASingleDigitCountShowsALeadingZero) {
    Record(0, 9, 1000);
    Gun(WeaponType::Shotgun).isUnlocked = true;
    Gun(WeaponType::Shotgun).bullets = 1;
    shop->ShowView(ShopView::kWeaponsTab);
    WeaponViewItem* row = GunRow(WeaponType::Shotgun);
    PressIn(row, "BuyWeaponAmmo");
    bool sawSeven = false;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_EQ(row->textWeaponAmmoCount->text.size(), 2u) << row->textWeaponAmmoCount->text;
        sawSeven = sawSeven || row->textWeaponAmmoCount->text == "07";
    }
    EXPECT_TRUE(sawSeven);
}

// The first armour sells; a second one while the first is still worn is refused even with the
// coins, and sells again once it has been used up in play.
TEST_F(ShopTest, ArmourSellsOnlyWhenNoneIsWorn) {
    const ExtraWeaponDataConfig& armour = ItemConfig(ExtraWeaponType::Armour);
    Record(0, armour.unlockLevel, armour.unlockPrice + 3 * armour.buyPrice);
    shop->ShowView(ShopView::kExtraWeaponsTab);
    ExtraWeaponsItem* row = ItemRow(ExtraWeaponType::Armour);
    PressIn(row, "WeaponUnlock");
    PressIn(row, "BuyWeaponAmmo");
    EXPECT_EQ(Item(ExtraWeaponType::Armour).count, armour.initialCount + 1);
    EXPECT_EQ(Item(ExtraWeaponType::Armour).remainingArmour, armour.armourhealth);
    const std::string before = RecordText();
    RunFor(2);
    PressIn(row, "BuyWeaponAmmo");
    EXPECT_EQ(PopupText(), Constants::MSG_ARMOUR_CANNT_BUY);
    EXPECT_EQ(RecordText(), before);
    EXPECT_EQ(shop->previousTabIndex, ShopView::kExtraWeaponsTab) << "the shop stays where it is";
    Item(ExtraWeaponType::Armour).remainingArmour = 0;  // worn through in a level
    PressIn(row, "BuyWeaponAmmo");
    EXPECT_EQ(Item(ExtraWeaponType::Armour).count, armour.initialCount + 2);
    EXPECT_EQ(data->playerData.coin, armour.buyPrice);
    const PlayerData stored = StoredRecord();
    EXPECT_EQ(stored.extraWeapons[static_cast<int>(ExtraWeaponType::Armour)].count, armour.initialCount + 2);
}

TEST_F(ShopTest, AnItemBoughtCountsUpByOne) {
    const ExtraWeaponDataConfig& kit = ItemConfig(ExtraWeaponType::HealthKit);
    Record(0, 0, kit.buyPrice);
    Item(ExtraWeaponType::HealthKit).count = 0;
    shop->ShowView(ShopView::kExtraWeaponsTab);
    ExtraWeaponsItem* row = ItemRow(ExtraWeaponType::HealthKit);
    EXPECT_TRUE(Shown(row->butAmmoNotificationObject));
    EXPECT_EQ(row->textBuyAmmoDetails->text, "1 " + kit.extraWeaponName);
    PressIn(row, "BuyWeaponAmmo");
    RunFor(0.5);
    EXPECT_EQ(row->textWeaponAmmoCount->text, "1");
    EXPECT_FALSE(Shown(row->butAmmoNotificationObject));
    EXPECT_EQ(data->playerData.coin, 0);
    EXPECT_EQ(Item(ExtraWeaponType::HealthKit).remainingArmour, 0) << "only armour is worn";
}

// One coin short of each purchase: the message, the coin packs, and the record untouched.
TEST_F(ShopTest, WithoutTheCoinsNothingChangesAndTheShopTurnsToTheCoinPacks) {
    using Row = std::function<platform::Component*()>;
    const Row shotgun = [this] { return GunRow(WeaponType::Shotgun); };
    const Row ak = [this] { return GunRow(WeaponType::Ak47); };
    const Row grenade = [this] { return ItemRow(ExtraWeaponType::Grenade); };
    const Row kit = [this] { return ItemRow(ExtraWeaponType::HealthKit); };
    struct Case {
        const char* name;
        Row row;
        const char* button;
        int price;
        int tab;
    };
    const int shotgunPrice = GunConfig(WeaponType::Shotgun).unlockPrice;
    const int clipPrice = GunConfig(WeaponType::Ak47).ammoBuyPrice;
    const int grenadePrice = ItemConfig(ExtraWeaponType::Grenade).unlockPrice;
    const int kitPrice = ItemConfig(ExtraWeaponType::HealthKit).buyPrice;
    const Case cases[] = {
        {"unlock the shotgun", shotgun, "WeaponUnlock", shotgunPrice, ShopView::kWeaponsTab},
        {"an AK-47 clip", ak, "BuyWeaponAmmo", clipPrice, ShopView::kWeaponsTab},
        {"unlock grenades", grenade, "WeaponUnlock", grenadePrice, ShopView::kExtraWeaponsTab},
        {"a health kit", kit, "BuyWeaponAmmo", kitPrice, ShopView::kExtraWeaponsTab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(0, 9, c.price - 1);
        Gun(WeaponType::Ak47).isAvailable = Gun(WeaponType::Ak47).isUnlocked = true;
        data->SavePlayerData();
        const std::string before = RecordText();
        shop->ShowView(c.tab);
        PressIn(c.row(), c.button);
        EXPECT_EQ(PopupText(), Constants::MSG_NOT_ENOUGH_COIN);
        EXPECT_EQ(shop->previousTabIndex, ShopView::kCoinPackTab);
        EXPECT_TRUE(TabShown(shop->listTabViews[ShopView::kCoinPackTab].get()));
        EXPECT_FALSE(TabShown(shop->listTabViews[c.tab].get()));
        EXPECT_EQ(RecordText(), before);
        PlayerData stored = StoredRecord();
        EXPECT_EQ(platform::ToJsonText(stored), before);
        shop->Hide();
        RunFor(2);
    }
}

// The editor-bound pick of a gun from its row is the one a level starts with, and it is saved.
TEST_F(ShopTest, SelectingAGunFromItsRowSavesIt) {
    Record(0, 9, 0);
    shop->ShowView(ShopView::kWeaponsTab);
    GunRow(WeaponType::Knife)->OnWeaponSelect();
    EXPECT_EQ(StoredRecord().lastSelectedWeapon, WeaponType::Knife);
}

}  // namespace
