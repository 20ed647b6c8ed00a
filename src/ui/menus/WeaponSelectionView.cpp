/*
 * Builds one row per configured gun of the player's record when the view is shown and destroys the
 * rows when its back action runs. Show registers that action, clears old rows, then gives each new
 * row its configuration and a reference into the live record. SelectWeapon checks an index against
 * the same record, then stores the choice and saves.
 */
#include "ui/menus/WeaponSelectionView.h"

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/MainView.h"
#include "ui/menus/ShopRowFlow.h"
#include "ui/menus/WeaponViewItem.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/UIManager.h"

void WeaponSelectionView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("itemPrefeb", itemPrefeb);
    v("parent", parent);
    v("rowHeight", rowHeight);
    v("rowSpacing", rowSpacing);
}

void WeaponSelectionView::Show() {
    BaseView::Show();
    // Pushed before the checks below, so a view that finds nothing to list can still be left.
    BackButtonStack::Push(this, [this] { OnBackButtonClick(); });
    DestroyItems();
    DataManager* data = DataManager::_instance;
    if (!data || !itemPrefeb || !parent) {
        platform::Log::Error("WeaponSelectionView : no player record, row template or list to fill");
        return;
    }
    // Held by reference because each row keeps its entry's address; the vector must not reallocate
    // while rows use it.
    std::vector<PlayerWeaponData>& weapons = data->playerData.weapons;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const WeaponDataConfig* config = data->Weapons().GetConfig(weapons[i].type);
        if (!config) continue;
        platform::GameObject* row = platform::Instantiate(itemPrefeb, parent->transform());
        row->name = "WeaponViewItem_" + std::to_string(i + 1);
        // The place counts rows made so far, not i, so a skipped gun leaves no gap: with the
        // second of three unconfigured, the third takes place 1 but is named WeaponViewItem_3.
        ShopRowFlow::PlaceRow(row, static_cast<int>(items.size()), rowHeight, rowSpacing);
        auto* item = row->GetComponent<WeaponViewItem>();
        items.emplace_back(item);
        if (item) item->SetDetails(*config, weapons[i]);
    }
    ShopRowFlow::FitContent(parent.get(), static_cast<int>(items.size()), rowHeight, rowSpacing);
}

void WeaponSelectionView::SelectWeapon(int index) {
    if (!DataManager::_instance) return;
    // A gun the record does not hold would leave the player empty-handed at the next level.
    if (index < 0 || index >= static_cast<int>(DataManager::_instance->playerData.weapons.size())) {
        platform::Log::Error("WeaponSelectionView : there is no gun ", index, " to select");
        return;
    }
    DataManager::_instance->playerData.lastSelectedWeapon = static_cast<WeaponType>(index);
    DataManager::_instance->SavePlayerData();
}

void WeaponSelectionView::OnBackButtonClick() {
    BackButtonStack::Remove(this);
    Hide();
    if (auto* main = UIManager::Find<MainView>()) main->Show();
    DestroyItems();
}

void WeaponSelectionView::OnDisable() {
    // Covers a view switched off without its back button, whose pushed action would otherwise keep
    // this pointer.
    BackButtonStack::Remove(this);
}

void WeaponSelectionView::DestroyItems() {
    for (auto& item : items)
        if (item) platform::Destroy(item->gameObject());
    items.clear();
}
