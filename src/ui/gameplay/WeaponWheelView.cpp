/*
 * Opens and closes the weapon wheel. Show fills the items and their bullet labels from the active
 * player, lets the selector mark the current gun, then holds the time freeze and registers for the
 * back button. Hide undoes the last two, and both the close button and a finished choice end
 * there.
 */
#include "ui/gameplay/WeaponWheelView.h"

#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "ui/gameplay/WeaponWheelItemView.h"
#include "ui/gameplay/WeaponWheelSelector.h"
#include "ui/views/BackButtonStack.h"

void WeaponWheelView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("items", items);
    v("weaponWheelSelector", weaponWheelSelector);
    v("listWeaponBulletsCount", listWeaponBulletsCount);
}

void WeaponWheelView::Show() {
    std::vector<std::string> texts;
    if (Player* player = Player::Active()) texts = player->GetAllGunBulletCount();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The player may report fewer counts than there are items, or there may be no player; the
        // remaining items get an empty text.
        const std::string text = i < texts.size() ? texts[i] : std::string();
        if (items[i]) items[i]->Init(text);
        if (i < listWeaponBulletsCount.size() && listWeaponBulletsCount[i])
            listWeaponBulletsCount[i]->text = text;
    }
    if (weaponWheelSelector) weaponWheelSelector->Init(this);
    BaseView::Show();
    freeze_.Hold();
    // Escape closes the wheel before anything under it (the HUD would pause).
    BackButtonStack::Push(this, [this] { OnCloseButtonClick(); });
}

void WeaponWheelView::Hide() {
    BackButtonStack::Remove(this);
    freeze_.Release();
    BaseView::Hide();
}

void WeaponWheelView::OnDisable() {
    // The registered callback captures this, so it is withdrawn even when the view is disabled
    // without Hide.
    BackButtonStack::Remove(this);
}

void WeaponWheelView::OnCloseButtonClick() {
    Hide();
}
