#pragma once
// The shop's extra-items tab: one ExtraWeaponsItem per extra item of the player's record, in
// record order, made the first time the tab shows and refilled from the records each time after.
#include <vector>

#include "platform/core/Ref.h"
#include "ui/menus/ShopListTab.h"

class ExtraWeaponsItem;
struct PlayerExtraWeaponData;
struct ExtraWeaponData;

class ExtraWeaponsTabView : public ShopListTab {
    ZINTRA_COMPONENT(ExtraWeaponsTabView)
public:
    std::vector<PlayerExtraWeaponData>* weapons = nullptr;
    std::vector<platform::Ref<ExtraWeaponsItem>> items;
    const ExtraWeaponData* extraWeaponData = nullptr;

protected:
    bool TakeRecords() override;
    int EntryCount() const override;
    void AddItem(platform::GameObject& row) override;
    void FillItems() override;
    const char* RowName() const override { return "ExtraWeaponsItem"; }
};
