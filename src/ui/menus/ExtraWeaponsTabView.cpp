#include "ui/menus/ExtraWeaponsTabView.h"

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/ExtraWeaponsItem.h"
#include "ui/menus/ShopRowFlow.h"

void ExtraWeaponsTabView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("itemPrefeb", itemPrefeb);
    v("parent", parent);
    v("rowHeight", rowHeight);
    v("rowSpacing", rowSpacing);
}

void ExtraWeaponsTabView::Show() {
    if (!isInit) {
        CreateItems();
    } else {
        FillItems();
    }
    BaseView::Show();
}

void ExtraWeaponsTabView::CreateItems() {
    if (!DataManager::_instance || !itemPrefeb || !parent) {
        platform::Log::Error("ExtraWeaponsTabView : no player record, row template or list to fill");
        return;
    }
    isInit = true;
    weapons = &DataManager::_instance->playerData.extraWeapons;
    extraWeaponData = &DataManager::_instance->ExtraWeapons();
    for (std::size_t i = 0; i < weapons->size(); ++i) {
        platform::GameObject* row = platform::Instantiate(itemPrefeb, parent->transform());
        row->name = "ExtraWeaponsItem_" + std::to_string(i + 1);
        ShopRowFlow::PlaceRow(row, static_cast<int>(i), rowHeight, rowSpacing);
        items.emplace_back(row->GetComponent<ExtraWeaponsItem>());
    }
    ShopRowFlow::FitContent(parent.get(), static_cast<int>(items.size()), rowHeight, rowSpacing);
    FillItems();
}

// Rows follow the record; an item the configuration does not list keeps its row hidden.
void ExtraWeaponsTabView::FillItems() {
    for (std::size_t i = 0; i < items.size() && i < weapons->size(); ++i) {
        PlayerExtraWeaponData& entry = (*weapons)[i];
        const ExtraWeaponDataConfig* config = extraWeaponData->GetConfig(entry.type);
        if (!items[i]) continue;
        if (config) {
            items[i]->SetDetails(*config, entry);
        } else {
            items[i]->gameObject()->SetActive(false);
        }
    }
}
