/*
 * Switches a shop row between its not-owned and owned looks. A fill starts with ShowItem, which
 * stores both sprite names and hides the three buttons; ShowSale or ShowOwned then turns on the
 * parts that fit the item's state. ShowPicture reads the stored sprite names, so they have to be
 * set before it runs. Later changes to the ammunition number can be animated through CountOwned.
 */
#include "ui/menus/ShopItemRow.h"

#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/menus/ShopRowFlow.h"

using Flow = ShopRowFlow;

void ShopItemRow::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageWeapon", imageWeapon);
    v("textWeaponName", textWeaponName);
    v("textWeaponAmmoCount", textWeaponAmmoCount);
    v("textLockInfo", textLockInfo);
    v("textUnlockPrice", textUnlockPrice);
    v("textBuyAmmoPrice", textBuyAmmoPrice);
    v("objectAmmo", objectAmmo);
    v("buttonUnlock", buttonUnlock);
    v("buttonBuyAmmo", buttonBuyAmmo);
    v("buttonLockInfo", buttonLockInfo);
    v("butAmmoNotificationObject", butAmmoNotificationObject);
    v("spriteLocked", spriteLocked);
    v("spriteUnlocked", spriteUnlocked);
}

void ShopItemRow::ShowItem(const std::string& name, const std::string& locked, const std::string& unlocked) {
    spriteLocked = locked;
    spriteUnlocked = unlocked;
    Flow::SetText(textWeaponName, name);
    ShowPicture(false);
    Flow::SetActive(buttonUnlock, false);
    Flow::SetActive(buttonBuyAmmo, false);
    Flow::SetActive(buttonLockInfo, false);
}

void ShopItemRow::ShowSale(const Sale& sale) {
    if (sale.isAvailable) {
        Flow::SetActive(buttonUnlock, true);
        Flow::SetText(textUnlockPrice, std::to_string(sale.unlockPrice));
    } else {
        Flow::SetActive(buttonLockInfo, true);
        // Without a DataManager the player counts as being in zone 0, so an item with unlockZone 2
        // shows "Unlock in Zone 3" and its level is not mentioned.
        const int zone = DataManager::_instance ? DataManager::_instance->playerData.zone : 0;
        Flow::SetText(textLockInfo, Flow::LockText(zone, sale.unlockZone, sale.unlockLevel));
    }
    // An unlocked item keeps objectAmmo as it was; ShowOwned is the method that turns it on.
    if (!sale.isUnlocked) Flow::SetActive(objectAmmo, false);
}

void ShopItemRow::ShowOwned(int count, int buyPrice, bool isLow) {
    ShowPicture(true);
    Flow::SetText(textWeaponAmmoCount, std::to_string(count));
    Flow::SetText(textBuyAmmoPrice, std::to_string(buyPrice));
    Flow::SetActive(objectAmmo, true);
    Flow::SetActive(buttonBuyAmmo, true);
    Flow::SetActive(buttonUnlock, false);
    Flow::SetActive(buttonLockInfo, false);
    Flow::SetActive(butAmmoNotificationObject, isLow);
}

void ShopItemRow::ShowPicture(bool isUnlocked) {
    if (!imageWeapon) return;
    imageWeapon->SetSprite(nullptr);
    imageWeapon->sprite = isUnlocked ? spriteUnlocked : spriteLocked;
}

void ShopItemRow::CountOwned(int from, int to, bool isTwoDigits) {
    // The old count has to stop first, or two routines would write different numbers to the same
    // label in each frame.
    StopRoutine(countRoutine_);
    countRoutine_ = StartRoutine(Flow::CountLabel(textWeaponAmmoCount, from, to, isTwoDigits));
}
