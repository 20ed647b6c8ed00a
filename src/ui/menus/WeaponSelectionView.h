#pragma once
// A list of the guns to pick the one a level starts with, reached from controls bound in a scene:
// one WeaponViewItem per gun as in the shop; leaving it returns to the main view.
#include <vector>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class WeaponViewItem;

class WeaponSelectionView : public BaseView {
    ZINTRA_COMPONENT(WeaponSelectionView)
public:
    platform::TemplateRef itemPrefeb;
    platform::Ref<platform::RectTransform> parent;
    float rowHeight = 120;
    float rowSpacing = 12;
    std::vector<platform::Ref<WeaponViewItem>> items;

    void Show() override;
    // The gun of index `index` in the record's order becomes the one a level starts with.
    void SelectWeapon(int index);
    void OnBackButtonClick();

    void OnDisable() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    void DestroyItems();
};
