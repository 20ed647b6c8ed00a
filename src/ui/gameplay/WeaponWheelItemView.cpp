/*
 * Draws one wheel sector from the player's saved weapon records. Init reads ownership and sets the
 * state, picture and ammunition text; after that, selecting and unselecting change only the state
 * and the background colour. SetView is the one place where a state becomes a colour.
 */
#include "ui/gameplay/WeaponWheelItemView.h"

#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void WeaponWheelItemView::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("isThrowable", isThrowable);
    v("weaponType", weaponType);
    v("extraWeaponType", extraWeaponType);
    v("imageBg", imageBg);
    v("colorUnlocked", colorUnlocked);
    v("colorSelected", colorSelected);
    v("colorLocked", colorLocked);
    v("imageItem", imageItem);
    v("spriteLocked", spriteLocked);
    v("spriteUnlocked", spriteUnlocked);
    v("objectBulletsCount", objectBulletsCount);
    v("textBulletsCount", textBulletsCount);
}

// The throwable flag picks which set of records is searched. No DataManager, or no record for the
// type, counts as not owned.
bool WeaponWheelItemView::IsOwned() const {
    DataManager* data = DataManager::_instance;
    if (!data) return false;
    if (isThrowable) {
        const auto* record = data->playerData.GetPlayerExtraWeaponData(extraWeaponType);
        return record && record->isUnlocked;
    }
    const auto* record = data->playerData.GetPlayerWeaponData(weaponType);
    return record && record->isUnlocked;
}

void WeaponWheelItemView::Init(const std::string& s) {
    const bool owned = IsOwned();
    state = owned ? WeaponWheelItemState::Unlocked : WeaponWheelItemState::Locked;
    if (imageItem) imageItem->sprite = owned ? spriteUnlocked : spriteLocked;
    SetView();
    // Hidden first, so a count from an earlier Init does not stay on a sector that is now locked
    // or has no rounds.
    if (objectBulletsCount) objectBulletsCount->SetActive(false);
    // A weapon without rounds (the knife) has no count to show.
    if (state == WeaponWheelItemState::Unlocked && !s.empty()) {
        if (textBulletsCount) textBulletsCount->text = s;
        if (objectBulletsCount) objectBulletsCount->SetActive(true);
    }
}

void WeaponWheelItemView::SetView() {
    if (!imageBg) return;
    switch (state) {
        case WeaponWheelItemState::Selected:
            imageBg->color = colorSelected;
            break;
        case WeaponWheelItemState::Unlocked:
            imageBg->color = colorUnlocked;
            break;
        case WeaponWheelItemState::Locked:
            imageBg->color = colorLocked;
            break;
    }
}

void WeaponWheelItemView::SelectMe() {
    state = WeaponWheelItemState::Selected;
    SetView();
}

// Goes back to Unlocked without asking IsOwned, so it is meant for a sector that Init found owned.
void WeaponWheelItemView::UnselectMe() {
    state = WeaponWheelItemState::Unlocked;
    SetView();
}
