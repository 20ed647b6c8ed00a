#pragma once
// The shop's guns tab: one WeaponViewItem per gun of the player's record, in record order, made
// the first time the tab shows and refilled from the records each time after.
#include <vector>

#include "platform/core/Ref.h"
#include "ui/menus/ShopListTab.h"

class WeaponViewItem;
struct PlayerWeaponData;
struct WeaponData;

class WeaponsTabView : public ShopListTab {
    ZINTRA_COMPONENT(WeaponsTabView)
public:
    std::vector<PlayerWeaponData>* weapons = nullptr;
    std::vector<platform::Ref<WeaponViewItem>> items;
    const WeaponData* weaponData = nullptr;

protected:
    bool TakeRecords() override;
    int EntryCount() const override;
    void AddItem(platform::GameObject& row) override;
    void FillItems() override;
    const char* RowName() const override { return "WeaponViewItem"; }
};
