// The gun list reached from scene-bound controls: one row per gun, the pick saved, a pick of no
// gun refused, and leaving it back to the main view with its rows gone.
#include "platform/assets/AssetDatabase.h"
#include "ui/menus/ShopTestKit.h"
#include "ui/menus/WeaponSelectionView.h"

namespace {

// Builds the gun list by hand on top of the shop fixture, wiring its row template and row parent
// directly instead of loading a finished view. Each test hides the main view before showing the
// list.
class WeaponSelectionViewTest : public zintra_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        main = MakeMainView();
        platform::GameObject* go = world->CreateGameObject("WeaponSelectionView");
        go->AddComponent<platform::RectTransform>();
        // Switched off before the view is added, so the template and the parent are both set while
        // the object is inactive, ahead of the first Show().
        go->SetActive(false);
        view = go->AddComponent<WeaponSelectionView>();
        view->itemPrefeb = platform::TemplateRef("templates/ui/WeaponViewItem.json");
        platform::GameObject* list = world->CreateGameObject("List");
        list->transform()->SetParent(go->transform(), false);
        view->parent = list->AddComponent<platform::RectTransform>();
    }
    MainView* main = nullptr;
    WeaponSelectionView* view = nullptr;
};

TEST_F(WeaponSelectionViewTest, OneRowPerGunAndThePickIsSaved) {
    Record(0, 9, 0);
    main->Hide();
    view->Show();
    // Read with no frame in between, so Show() itself must have made the rows.
    ASSERT_EQ(view->items.size(), data->playerData.weapons.size());
    const int price = GunConfig(WeaponType::Shotgun).unlockPrice;
    // Ties row order to the guns: index 1 must be the shotgun's row.
    EXPECT_EQ(view->items[1]->textUnlockPrice->text, std::to_string(price));
    view->SelectWeapon(static_cast<int>(WeaponType::Knife));
    EXPECT_EQ(StoredRecord().lastSelectedWeapon, WeaponType::Knife);
    // The two nearest indices outside the list, one past the last gun and one before the first;
    // the knife must survive both.
    view->SelectWeapon(static_cast<int>(data->playerData.weapons.size()));
    view->SelectWeapon(-1);
    EXPECT_EQ(data->playerData.lastSelectedWeapon, WeaponType::Knife) << "no gun, no change";
}

TEST_F(WeaponSelectionViewTest, LeavingReturnsToTheMainViewAndDropsTheRows) {
    Record(0, 0, 0);
    main->Hide();
    RunFor(0.5);
    view->Show();
    // A copy of the reference, not an alias into items, so it can still be tested after the list
    // is emptied.
    const platform::Ref<WeaponViewItem> row = view->items[0];
    EXPECT_EQ(BackButtonStack::Top(), view);
    EXPECT_TRUE(BackButtonStack::Back());
    Frames(1);
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(main->IsActive());
    EXPECT_TRUE(view->items.empty());
    EXPECT_FALSE(row) << "its rows are destroyed";
}

}  // namespace
