#include "ui/menus/WeaponsTabView.h"

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/ShopRowFlow.h"
#include "ui/menus/WeaponViewItem.h"

void WeaponsTabView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("itemPrefeb", itemPrefeb);
    v("parent", parent);
    v("rowHeight", rowHeight);
    v("rowSpacing", rowSpacing);
}

void WeaponsTabView::Show() {
    if (!isInit) {
        CreateItems();
    } else {
        FillItems();
    }
    BaseView::Show();
}

void WeaponsTabView::CreateItems() {
    if (!DataManager::_instance || !itemPrefeb || !parent) {
        platform::Log::Error("WeaponsTabView : no player record, row template or list to fill");
        return;
    }
    isInit = true;
    weapons = &DataManager::_instance->playerData.weapons;
    weaponData = &DataManager::_instance->Weapons();
    for (std::size_t i = 0; i < weapons->size(); ++i) {
        platform::GameObject* row = platform::Instantiate(itemPrefeb, parent->transform());
        row->name = "WeaponViewItem_" + std::to_string(i + 1);
        ShopRowFlow::PlaceRow(row, static_cast<int>(i), rowHeight, rowSpacing);
        items.emplace_back(row->GetComponent<WeaponViewItem>());
    }
    ShopRowFlow::FitContent(parent.get(), static_cast<int>(items.size()), rowHeight, rowSpacing);
    FillItems();
}

// Rows follow the record; a gun the configuration does not list keeps its row hidden.
void WeaponsTabView::FillItems() {
    for (std::size_t i = 0; i < items.size() && i < weapons->size(); ++i) {
        PlayerWeaponData& entry = (*weapons)[i];
        const WeaponDataConfig* config = weaponData->GetConfig(entry.type);
        if (!items[i]) continue;
        if (config) {
            items[i]->SetDetails(*config, entry);
        } else {
            items[i]->gameObject()->SetActive(false);
        }
    }
}
