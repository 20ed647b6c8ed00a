/*
 * Ties the shop's row list to the player's guns by index: row i shows record entry i. TakeRecords
 * must succeed before EntryCount or FillItems runs, as both use its pointers unchecked.
 */
#include "ui/menus/WeaponsTabView.h"

#include "core/DataManager.h"
#include "platform/core/GameObject.h"
#include "ui/menus/WeaponViewItem.h"

bool WeaponsTabView::TakeRecords() {
    if (!DataManager::_instance) return false;
    weapons = &DataManager::_instance->playerData.weapons;
    weaponData = &DataManager::_instance->Weapons();
    return true;
}

int WeaponsTabView::EntryCount() const {
    return static_cast<int>(weapons->size());
}

void WeaponsTabView::AddItem(platform::GameObject& row) {
    // A row without the component still adds an empty entry, which keeps later rows matched to
    // their guns.
    items.emplace_back(row.GetComponent<WeaponViewItem>());
}

// Rows follow the record; a gun the configuration does not list keeps its row hidden.
void WeaponsTabView::FillItems() {
    // Stops at the shorter list, so a record that changed size since the rows were made is not
    // read past its end.
    for (std::size_t i = 0; i < items.size() && i < weapons->size(); ++i) {
        if (!items[i]) continue;
        PlayerWeaponData& entry = (*weapons)[i];
        if (const WeaponDataConfig* config = weaponData->GetConfig(entry.type)) {
            items[i]->SetDetails(*config, entry);
        } else {
            items[i]->gameObject()->SetActive(false);
        }
    }
}
