/*
 * Runs one shop row bound to one configuration entry and one entry of the player's record.
 * SetDetails stores pointers to both and draws the row; the two purchase methods work through
 * these pointers, so they do nothing before it has run, and both entries must outlive the row's
 * use of them. A purchase checks the record and the coins first, then changes the record and
 * charges the price within one transaction.
 */
#include "ui/menus/ExtraWeaponsItem.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/ExtraWeaponDataConfig.h"
#include "core/PlayerExtraWeaponData.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "ui/menus/ShopRowFlow.h"

using Flow = ShopRowFlow;

void ExtraWeaponsItem::Fields(platform::FieldVisitor& v) {
    ShopItemRow::Fields(v);
    v("textBuyAmmoDetails", textBuyAmmoDetails);
}

void ExtraWeaponsItem::SetDetails(const ExtraWeaponDataConfig& weaponConfig, PlayerExtraWeaponData& config) {
    extraWeaponDataConfig = &weaponConfig;
    playerExtraWeaponData = &config;
    ShowItem(weaponConfig.extraWeaponName, weaponConfig.lockedSprite, weaponConfig.unlockedSprite);
    gameObject()->SetActive(true);
    ShowSale({config.isAvailable, config.isUnlocked, weaponConfig.unlockZone, weaponConfig.unlockLevel,
              weaponConfig.unlockPrice});
    // The count and the lot text belong to an owned item; for the others ShowSale has already
    // drawn the row.
    if (!config.isAvailable || !config.isUnlocked) return;
    ShowOwned(config.count, weaponConfig.buyPrice, config.count <= 0);
    std::string lot = "1 ";
    lot += weaponConfig.extraWeaponName;
    Flow::SetText(textBuyAmmoDetails, lot);
}

void ExtraWeaponsItem::OnWeaponUnlock() {
    if (!extraWeaponDataConfig || !playerExtraWeaponData || !DataManager::_instance) return;
    PlayerExtraWeaponData& owned = *playerExtraWeaponData;
    if (owned.isUnlocked || !owned.isAvailable) return;  // on sale only once; never charged twice
    const ExtraWeaponDataConfig& item = *extraWeaponDataConfig;
    if (!Flow::CanPay(item.unlockPrice)) return Flow::RefuseForCoins();
    platform::PlayerPrefs::Transaction purchase;  // the item, its count and the price land together
    owned.isUnlocked = true;
    owned.count = item.initialCount;
    // Draws the row again from the changed record, so it goes from the unlock price to the owned
    // count.
    SetDetails(item, owned);
    Flow::PayForUnlock(item.unlockPrice, item.extraWeaponName);
}

void ExtraWeaponsItem::OnBuyWeaponAmmo() {
    if (!extraWeaponDataConfig || !playerExtraWeaponData || !DataManager::_instance) return;
    PlayerExtraWeaponData& owned = *playerExtraWeaponData;
    if (!owned.isUnlocked) return;
    const ExtraWeaponDataConfig& item = *extraWeaponDataConfig;
    const bool canPay = Flow::CanPay(item.buyPrice);
    // Buying armour sets remainingArmour above 0, so the next purchase is refused until it is used
    // up; items with an armourhealth of 0 can be bought repeatedly. Too few coins are reported
    // before worn armour.
    if (canPay && owned.remainingArmour <= 0) {
        platform::PlayerPrefs::Transaction purchase;
        Flow::SetActive(butAmmoNotificationObject, false);
        owned.remainingArmour = item.armourhealth;  // 0 for everything but the armour
        const int from = owned.count;
        owned.count += 1;
        CountOwned(from, owned.count, false);
        Flow::PayForMore(item.buyPrice, item.extraWeaponName);
    } else if (!canPay) {
        Flow::RefuseForCoins();
    } else {
        Flow::ShowMessage(Constants::MSG_ARMOUR_CANNT_BUY, Flow::kMessageTime);
    }
}
