#pragma once
// The shop's extra-items tab: one ExtraWeaponsItem per extra item of the player's record, in
// record order, made the first time the tab shows and refilled from the records each time after.
#include <vector>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class ExtraWeaponsItem;
struct PlayerExtraWeaponData;
struct ExtraWeaponData;

class ExtraWeaponsTabView : public BaseView {
    ZINTRA_COMPONENT(ExtraWeaponsTabView)
public:
    platform::TemplateRef itemPrefeb;
    platform::Ref<platform::RectTransform> parent;
    float rowHeight = 120;
    float rowSpacing = 12;

    std::vector<PlayerExtraWeaponData>* weapons = nullptr;
    std::vector<platform::Ref<ExtraWeaponsItem>> items;
    const ExtraWeaponData* extraWeaponData = nullptr;
    bool isInit = false;

    void Show() override;

    void Fields(platform::FieldVisitor& v) override;

private:
    void CreateItems();
    void FillItems();
};
