// The shop panel: its tabs and their dots, closing and reopening, the coin packs, and the
// buttons elsewhere that open it.
#include "core/Constants.h"
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/gameplay/ReviveView.h"
#include "ui/menus/ShopTestKit.h"

namespace {

using zintra_test::ShopTest;

// Dot 1 for the guns, dot 2 for the extra items: something on sale, or owned and running low.
TEST_F(ShopTest, TheTabDotsShowWhatWaitsInEachTab) {
    struct Row {
        const char* name;
        int zone, level;
        void (*change)(PlayerData&);
        bool guns, items;
    };
    const Row rows[] = {
        {"a new player: the pistol never runs dry, the health kits are full", 0, 0, [](PlayerData&) {}, false,
         false},
        {"the shotgun and grenades on sale", 0, 9, [](PlayerData&) {}, true, true},
        {"everything reached is bought and stocked", 0, 9,
         [](PlayerData& p) {
             for (auto& w : p.weapons)
                 if (w.isAvailable) w.isUnlocked = true, w.bullets = 500;
             for (auto& e : p.extraWeapons)
                 if (e.isAvailable) e.isUnlocked = true, e.count = 3;
         },
         false, false},
        {"an owned gun below one clip", 0, 0,
         [](PlayerData& p) { p.weapons[2].isUnlocked = true, p.weapons[2].bullets = 29; }, true, false},
        {"an owned item used up", 0, 0, [](PlayerData& p) { p.extraWeapons[2].count = 0; }, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Record(r.zone, r.level, 0);
        r.change(data->playerData);
        shop->Show();
        EXPECT_FALSE(shop->listNotificationObjects[ShopView::kCoinPackTab]->activeSelf());
        EXPECT_EQ(shop->listNotificationObjects[ShopView::kWeaponsTab]->activeSelf(), r.guns);
        EXPECT_EQ(shop->listNotificationObjects[ShopView::kExtraWeaponsTab]->activeSelf(), r.items);
        shop->Hide();
        RunFor(0.5);
    }
}

TEST_F(ShopTest, APurchaseThatLeavesNothingWaitingClearsTheTabsDot) {
    Record(0, 9, 5000);
    Gun(WeaponType::Knife).isAvailable = false;  // only the shotgun waits
    shop->ShowView(ShopView::kWeaponsTab);
    EXPECT_TRUE(shop->listNotificationObjects[ShopView::kWeaponsTab]->activeSelf());
    PressIn(GunRow(WeaponType::Shotgun), "WeaponUnlock");
    EXPECT_FALSE(shop->listNotificationObjects[ShopView::kWeaponsTab]->activeSelf());
    Gun(WeaponType::Shotgun).bullets = 0;
    shop->Hide();
    shop->ShowView(ShopView::kWeaponsTab);
    EXPECT_TRUE(shop->listNotificationObjects[ShopView::kWeaponsTab]->activeSelf());
    PressIn(GunRow(WeaponType::Shotgun), "BuyWeaponAmmo");
    EXPECT_FALSE(shop->listNotificationObjects[ShopView::kWeaponsTab]->activeSelf());
}

// Only the tab shown is on, with its button lit; closing puts every tab away, and the next
// opening starts on the coin packs, its gun rows made once and refilled.
TEST_F(ShopTest, ClosingResetsTheTabsAndTheNextOpeningStartsOnTheCoinPacks) {
    Record(0, 9, 0);
    shop->ShowView(ShopView::kExtraWeaponsTab);
    RunFor(0.5);
    EXPECT_TRUE(TabShown(ItemsTab()));
    EXPECT_FALSE(TabShown(GunsTab()));
    EXPECT_FLOAT_EQ(TabHighlight(ShopView::kExtraWeaponsTab), 1);
    Press(shop, "Tabs/WeaponsTab");
    RunFor(0.5);
    EXPECT_EQ(shop->previousTabIndex, ShopView::kWeaponsTab);
    EXPECT_FALSE(TabShown(ItemsTab()));
    EXPECT_FLOAT_EQ(TabHighlight(ShopView::kExtraWeaponsTab), 0);
    EXPECT_FLOAT_EQ(TabHighlight(ShopView::kWeaponsTab), 1);
    const std::size_t rows = GunsTab()->items.size();
    EXPECT_EQ(rows, data->playerData.weapons.size());

    Press(shop, "BackButton");
    RunFor(0.5);
    EXPECT_FALSE(shop->IsActive());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(TabShown(shop->listTabViews[i].get())) << i;
        EXPECT_FLOAT_EQ(TabHighlight(i), 0) << i;
    }

    Gun(WeaponType::Shotgun).isUnlocked = true;
    Gun(WeaponType::Shotgun).bullets = 24;
    shop->Show();
    EXPECT_EQ(shop->previousTabIndex, ShopView::kCoinPackTab);
    EXPECT_TRUE(TabShown(shop->listTabViews[ShopView::kCoinPackTab].get()));
    Press(shop, "Tabs/WeaponsTab");
    EXPECT_EQ(GunsTab()->items.size(), rows) << "the rows are made once";
    EXPECT_EQ(GunRow(WeaponType::Shotgun)->textWeaponAmmoCount->text, "24");
}

TEST_F(ShopTest, EscapeClosesTheShop) {
    shop->ShowView(ShopView::kWeaponsTab);
    EXPECT_EQ(BackButtonStack::Top(), shop);
    EXPECT_TRUE(BackButtonStack::Back());
    RunFor(0.5);
    EXPECT_FALSE(shop->IsActive());
}

// Opening the shop again while it is open on another tab leaves one tab shown.
TEST_F(ShopTest, ReopeningOnAnotherTabSwitchesTabs) {
    shop->ShowView(ShopView::kWeaponsTab);
    shop->Show();
    EXPECT_TRUE(TabShown(shop->listTabViews[ShopView::kCoinPackTab].get()));
    EXPECT_FALSE(TabShown(GunsTab()));
}

// The packs show the coins and prices of the store's table.
TEST_F(ShopTest, ThePacksShowTheStoresCoinsAndPrices) {
    IAPManager* manager = MakePurchases();
    shop->Show();
    const auto& packs = manager->Products();
    ASSERT_EQ(packs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PackRow(i)->productType, packs[i].type);
        EXPECT_EQ(PackRow(i)->coinReward, packs[i].coinReward);
        EXPECT_EQ(PackRow(i)->textCoinReward->text, std::to_string(packs[i].coinReward));
        EXPECT_EQ(PackRow(i)->textPrice->text, packs[i].priceText);
    }
}

// A pack's coins are added once, by the purchase manager; the row shows the outcome and takes the
// loading view away. A success for another pack than the one pressed grants nothing here.
TEST_F(ShopTest, APackPurchaseEndsWithItsMessageAndTheCoinsOnce) {
    enum Outcome { Buy, Cancel, OtherPack };
    struct Row {
        const char* name;
        Outcome outcome;
        bool coins;
        const char* message;
    };
    const Row rows[] = {
        {"bought", Buy, true, IAPItemView::kPurchaseSuccess},
        {"cancelled", Cancel, false, IAPItemView::kPurchaseFailed},
        {"another pack's success", OtherPack, false, ""},
    };
    IAPManager* manager = MakePurchases();
    platform::LocalStoreService* store = platform::LocalStoreService::Current();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        data->playerData.coin = 100;
        Popup()->textPopupDetail->text.clear();
        shop->Show();
        Press(shop, "CoinPackTabView/IAPItemView_1");
        EXPECT_TRUE(PackRow(0)->isRunning);
        EXPECT_TRUE(View<LoadingView>()->IsActive());
        Frames(1);
        if (r.outcome == OtherPack) {
            IAPManager::RaisePurchaseSuccess(manager->Products()[1]);
            store->view()->OnCancelButtonClick();  // the pressed pack's own checkout goes away unheard
            EXPECT_FALSE(PackRow(0)->isRunning);
        } else {
            ASSERT_NE(store->view(), nullptr);
            r.outcome == Buy ? store->view()->OnBuyButtonClick() : store->view()->OnCancelButtonClick();
        }
        RunFor(0.3);
        EXPECT_FALSE(PackRow(0)->isRunning);
        EXPECT_FALSE(View<LoadingView>()->IsActive());
        EXPECT_EQ(data->playerData.coin, 100 + (r.coins ? manager->Products()[0].coinReward : 0));
        EXPECT_EQ(PopupText(), r.message);
        shop->Hide();
        RunFor(2);
    }
}

// Closing the shop while the checkout is open takes the loading view away; the purchase still
// ends in the store, which adds its coins.
TEST_F(ShopTest, ClosingTheShopMidPurchaseLeavesNoLoadingView) {
    IAPManager* manager = MakePurchases();
    data->playerData.coin = 0;
    shop->Show();
    Press(shop, "CoinPackTabView/IAPItemView_3");
    Frames(1);
    shop->Hide();
    EXPECT_FALSE(PackRow(2)->isRunning);
    EXPECT_FALSE(View<LoadingView>()->IsActive());
    platform::LocalStoreService::Current()->view()->OnBuyButtonClick();
    RunFor(0.3);
    EXPECT_EQ(data->playerData.coin, manager->Products()[2].coinReward);
}

TEST_F(ShopTest, APackPressedBeforeTheStoreIsUpFailsAtOnce) {
    shop->Show();
    Press(shop, "CoinPackTabView/IAPItemView_2");
    EXPECT_FALSE(PackRow(1)->isRunning);
    EXPECT_FALSE(View<LoadingView>()->IsActive());
    EXPECT_EQ(PopupText(), IAPItemView::kPurchaseFailed);
}

// Where the shop opens from: the main menu's two buttons and the level-end views on the guns, the
// top bar and a revive the player cannot pay for on the coin packs.
TEST_F(ShopTest, EveryWayIntoTheShopOpensTheTabItIsFor) {
    Record(0, 9, 50);
    MakeMainView();
    platform::GameObject* hud = Canvas("Canvas");
    auto* complete = Load("LevelCompleteView", hud)->GetComponent<LevelCompleteView>();
    auto* gameover = Load("GameoverView", hud)->GetComponent<GameoverView>();
    auto* revive = Load("ReviveView", hud)->GetComponent<ReviveView>();
    struct Row {
        const char* name;
        std::function<void()> open;
        int tab;
    };
    MainView* main = menu->GetView<MainView>();
    const Row rows[] = {
        {"main view: shop", [&] { Press(main, "ShopButton"); }, ShopView::kWeaponsTab},
        {"main view: weapons", [&] { Press(main, "WeaponButton"); }, ShopView::kWeaponsTab},
        {"top bar", [&] { Press(Topbar(), "ShopButton"); }, ShopView::kCoinPackTab},
        {"level complete",
         [&] {
             complete->gameObject()->SetActive(true);
             Press(complete, "Panel/ShopButton");
         },
         ShopView::kWeaponsTab},
        {"game over",
         [&] {
             gameover->gameObject()->SetActive(true);
             Press(gameover, "Panel/ShopButton");
         },
         ShopView::kWeaponsTab},
        {"revive without the coins",
         [&] {
             revive->Show();
             Press(revive, "Panel/CoinButton");
         },
         ShopView::kCoinPackTab},
    };
    Topbar()->Show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.open();
        EXPECT_TRUE(shop->IsActive());
        EXPECT_EQ(shop->previousTabIndex, r.tab);
        EXPECT_TRUE(TabShown(shop->listTabViews[r.tab].get()));
        shop->Hide();
        RunFor(0.5);
    }
    EXPECT_EQ(PopupText(), Constants::MSG_NOT_ENOUGH_COIN);
    EXPECT_TRUE(revive->IsActive()) << "the revive stays offered behind the shop";
}

}  // namespace
