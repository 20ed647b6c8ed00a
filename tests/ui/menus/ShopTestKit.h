/*
 * Puts a working shop into a test world and gives tests the means to drive it and to check what it
 * did. A test usually calls Record to set zone, level and coins, shows the shop on a tab, presses
 * a row's button with PressIn, and then compares the live record with StoredRecord. Gun and Item
 * give references into the live record, which Record replaces as a whole, so they should be
 * fetched again after it. MakePurchases stays apart from SetUp and is called by tests that need
 * the purchase manager.
 */
#pragma once
// The shipped shop among the global views it talks to (top bar, message popup, loading view), over
// the real weapon tables, with the rows' buttons to press and the stored record to read back.
#include <cstdlib>
#include <string>

#include "core/PlayerData.h"
#include "core/Utility.h"
#include "platform/assets/RecordJson.h"
#include "platform/services/LocalCheckoutView.h"
#include "platform/services/LocalStoreService.h"
#include "platform/ui/CanvasGroup.h"
#include "services/IAPManager.h"
#include "ui/gameplay/HudTypes.h"
#include "ui/menus/ExtraWeaponsItem.h"
#include "ui/menus/ExtraWeaponsTabView.h"
#include "ui/menus/IAPItemView.h"
#include "ui/menus/LoadingView.h"
#include "ui/menus/MainMenuTestKit.h"
#include "ui/menus/ShopView.h"
#include "ui/menus/WeaponViewItem.h"
#include "ui/menus/WeaponsTabView.h"
#include "ui/views/UIAnimation.h"

namespace zintra_test {

class ShopTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        RegisterHudTypes();
        unsetenv(platform::LocalStoreSettings::kFailureVariable);
        IAPManager::OnPurchaseSuccess.Clear();
        IAPManager::OnPurchaseCancel.Clear();
        platform::GameObject* canvas = Canvas("GlobalCanvas");
        std::vector<platform::Ref<BaseView>> views;
        for (const char* name : {"ShopView", "TopbarView", "MessagePopupView", "LoadingView"})
            views.emplace_back(Load(name, canvas)->GetComponent<BaseView>());
        platform::GameObject* managers = world->CreateGameObject("GlobalUI");
        // The manager's object stays inactive until its view list is filled, so that it wakes with
        // all the views; added to an active object, it would start with an empty list.
        managers->SetActive(false);
        global = managers->AddComponent<GlobalUIManager>();
        global->views = views;
        managers->SetActive(true);
        shop = View<ShopView>();
    }
    void TearDown() override {
        IAPManager::OnPurchaseSuccess.Clear();
        IAPManager::OnPurchaseCancel.Clear();
        MainMenuTest::TearDown();
    }

    // The record at a zone and level, with what has become available there, and `coins`.
    void Record(int zone, int level, int coins) {
        // Starting from the default record keeps anything from an earlier call out. The two unlock
        // checks come last because what is available depends on the zone and level set above them.
        data->playerData = PlayerData::GetDefaultPlayerData(*data->gameData);
        data->playerData.zone = zone;
        data->playerData.level = level;
        data->playerData.coin = coins;
        data->CheckForWeaponUnlock();
        data->CheckForExtraWeaponUnlock();
    }
    PlayerWeaponData& Gun(WeaponType type) { return *data->playerData.GetPlayerWeaponData(type); }
    PlayerExtraWeaponData& Item(ExtraWeaponType type) {
        return *data->playerData.GetPlayerExtraWeaponData(type);
    }
    const WeaponDataConfig& GunConfig(WeaponType type) const { return *data->Weapons().GetConfig(type); }
    const ExtraWeaponDataConfig& ItemConfig(ExtraWeaponType type) const {
        return *data->ExtraWeapons().GetConfig(type);
    }

    WeaponsTabView* GunsTab() const {
        return shop->listTabViews[ShopView::kWeaponsTab]->GetComponent<WeaponsTabView>();
    }
    ExtraWeaponsTabView* ItemsTab() const {
        return shop->listTabViews[ShopView::kExtraWeaponsTab]->GetComponent<ExtraWeaponsTabView>();
    }
    // The rows, once their tab has been shown.
    WeaponViewItem* GunRow(WeaponType type) const {
        // The enum's value is the index. at() throws when the tab has not filled its list yet,
        // rather than handing back a row that is not there.
        return GunsTab()->items.at(static_cast<int>(type)).get();
    }
    ExtraWeaponsItem* ItemRow(ExtraWeaponType type) const {
        return ItemsTab()->items.at(static_cast<int>(type)).get();
    }
    IAPItemView* PackRow(int i) const {
        // Packs are counted from 0 here but from 1 in the template, so PackRow(0) finds
        // "IAPItemView_1".
        return shop->transform()
            ->Find("CoinPackTabView/IAPItemView_" + std::to_string(i + 1))
            ->GetComponent<IAPItemView>();
    }

    // A null reference counts as not shown, and so does an object whose parent is hidden. TabShown
    // looks only at the tab's own switch, whatever its parents do.
    static bool Shown(const platform::Ref<platform::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool TabShown(BaseView* tab) { return tab->gameObject()->activeSelf(); }
    float TabHighlight(int i) const {
        return shop->listButtonTab[i]->GetComponent<platform::CanvasGroup>()->alpha;
    }
    // A missing or hidden button fails the test instead of being pressed where a player could not
    // reach it. ASSERT leaves only this helper, so the calling test carries on after the failure.
    static void PressIn(platform::Component* row, const std::string& path) {
        platform::Transform* t = row->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << path << " is hidden";
        t->GetComponent<platform::Button>()->Press();
    }
    std::string RecordText() { return platform::ToJsonText(data->playerData); }
    // The record as the store file holds it, read through a fresh opening of the file.
    PlayerData StoredRecord() {
        // Closing first makes the read come from the file rather than from what Prefs holds in
        // memory. Prefs is left open on the same file, so the test can go on using it.
        Prefs::Close();
        Prefs::Open(dir.path() / "prefs.sqlite3");
        return Utility::DeserializeObject<PlayerData>(Prefs::GetString("PDATA", ""));
    }

    // The start-up scene's purchase manager, once its store is up.
    IAPManager* MakePurchases() {
        platform::LocalStoreService* store = platform::LocalStoreService::Current();
        platform::GameObject* go = world->CreateGameObject("IAPManager");
        // Inactive until the product data is loaded, so the manager does not wake without it.
        go->SetActive(false);
        auto* manager = go->AddComponent<IAPManager>();
        manager->iapData.Load("config/IAPData.json");
        go->SetActive(true);
        // The local store comes up only after its set delay. The extra 0.1 seconds carries the run
        // past that moment, so the manager is returned with the store ready.
        RunFor(store->settings.initializationDelay + 0.1);
        return manager;
    }

    ShopView* shop = nullptr;
};

}  // namespace zintra_test
