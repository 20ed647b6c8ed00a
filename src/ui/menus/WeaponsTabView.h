#pragma once
// The shop's guns tab: one WeaponViewItem per gun of the player's record, in record order, made
// the first time the tab shows and refilled from the records each time after.
#include <vector>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class WeaponViewItem;
struct PlayerWeaponData;
struct WeaponData;

class WeaponsTabView : public BaseView {
    ZINTRA_COMPONENT(WeaponsTabView)
public:
    platform::TemplateRef itemPrefeb;
    platform::Ref<platform::RectTransform> parent;
    float rowHeight = 120;
    float rowSpacing = 12;

    std::vector<PlayerWeaponData>* weapons = nullptr;
    std::vector<platform::Ref<WeaponViewItem>> items;
    const WeaponData* weaponData = nullptr;
    bool isInit = false;

    void Show() override;

    void Fields(platform::FieldVisitor& v) override;

private:
    void CreateItems();
    void FillItems();
};
