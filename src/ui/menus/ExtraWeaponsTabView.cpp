/*
 * Binds the shop tab to the extra items of the player's record and to their configuration.
 * TakeRecords must succeed before EntryCount or FillItems, which use the two pointers unchecked.
 */
#include "ui/menus/ExtraWeaponsTabView.h"

#include "core/DataManager.h"
#include "platform/core/GameObject.h"
#include "ui/menus/ExtraWeaponsItem.h"

bool ExtraWeaponsTabView::TakeRecords() {
    if (!DataManager::_instance) return false;
    weapons = &DataManager::_instance->playerData.extraWeapons;
    extraWeaponData = &DataManager::_instance->ExtraWeapons();
    return true;
}

int ExtraWeaponsTabView::EntryCount() const {
    return static_cast<int>(weapons->size());
}

void ExtraWeaponsTabView::AddItem(platform::GameObject& row) {
    // A row lacking the component is still stored, as an empty reference, so row and record
    // indices keep matching; FillItems skips it.
    items.emplace_back(row.GetComponent<ExtraWeaponsItem>());
}

// Rows follow the record; an item the configuration does not list keeps its row hidden.
void ExtraWeaponsTabView::FillItems() {
    for (std::size_t i = 0; i < items.size() && i < weapons->size(); ++i) {
        if (!items[i]) continue;
        PlayerExtraWeaponData& entry = (*weapons)[i];
        if (const ExtraWeaponDataConfig* config = extraWeaponData->GetConfig(entry.type)) {
            items[i]->SetDetails(*config, entry);
        } else {
            items[i]->gameObject()->SetActive(false);
        }
    }
}
