/*
 * Fills one gun's row from its configuration and the player's entry, and carries out the row's
 * purchases on that entry. SetDetails must run first: it stores both pointers, which the button
 * handlers check before doing anything. A purchase checks the coins, changes the entry, updates
 * the row and then pays, all inside one preferences transaction.
 */
#include "ui/menus/WeaponViewItem.h"

#include "core/DataManager.h"
#include "core/PlayerWeaponData.h"
#include "core/WeaponDataConfig.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "ui/menus/ShopRowFlow.h"

using Flow = ShopRowFlow;

void WeaponViewItem::Fields(platform::FieldVisitor& v) {
    ShopItemRow::Fields(v);
    v("textBuyAmmoCount", textBuyAmmoCount);
    v("objectNormalAmmo", objectNormalAmmo);
    v("objectCrossbowAmmo", objectCrossbowAmmo);
    v("objectFlamethrowerAmmo", objectFlamethrowerAmmo);
}

std::string WeaponViewItem::ClipUnit(const WeaponDataConfig& weaponConfig) {
    switch (weaponConfig.weaponType) {
        case WeaponType::Crossbow:
            return " Arrow";
        case WeaponType::Flamethrower:
            return " Flames";
        default:
            return " Bullets";
    }
}

void WeaponViewItem::SetDetails(const WeaponDataConfig& weaponConfig, PlayerWeaponData& config) {
    // Stored before anything is drawn, since ShowAmmoIcon reads the configuration through this
    // pointer. Neither record is copied, so both must outlive the row's use of them.
    weaponDataConfig = &weaponConfig;
    playerWeaponData = &config;
    ShowItem(weaponConfig.weaponName, weaponConfig.lockedSprite, weaponConfig.unlockedSprite);
    ShowAmmoIcon();
    gameObject()->SetActive(true);
    // A gun without ammunition to buy shows as owned once it is owned; until then it is sold as
    // any other gun.
    if (weaponConfig.isAmmoInfinite && config.isUnlocked) {
        ShowPicture(true);
        Flow::SetText(textWeaponAmmoCount, kUnlimitedText);
        Flow::SetActive(objectAmmo, true);
        return;
    }
    ShowSale({config.isAvailable, config.isUnlocked, weaponConfig.unlockZone, weaponConfig.unlockLevel,
              weaponConfig.unlockPrice});
    // A gun still locked or on sale is finished here; the owned count and the clip on offer apply
    // only to one already unlocked.
    if (!config.isAvailable || !config.isUnlocked) return;
    const int clip = weaponConfig.weaponBulletClipCapacity;
    // The last argument is true only below one full clip: with a clip of 30, 29 rounds give true
    // and 30 give false.
    ShowOwned(config.bullets, weaponConfig.ammoBuyPrice, config.bullets < clip);
    std::string lot = std::to_string(clip);
    // ClipUnit brings its own leading space, so a crossbow clip of 10 reads "10 Arrow".
    lot += ClipUnit(weaponConfig);
    Flow::SetText(textBuyAmmoCount, lot);
}

void WeaponViewItem::ShowAmmoIcon() {
    const WeaponType type = weaponDataConfig->weaponType;
    Flow::SetActive(objectNormalAmmo, type != WeaponType::Crossbow && type != WeaponType::Flamethrower);
    Flow::SetActive(objectCrossbowAmmo, type == WeaponType::Crossbow);
    Flow::SetActive(objectFlamethrowerAmmo, type == WeaponType::Flamethrower);
}

void WeaponViewItem::OnWeaponUnlock() {
    if (!weaponDataConfig || !playerWeaponData || !DataManager::_instance) return;
    PlayerWeaponData& owned = *playerWeaponData;
    // The button only shows for a gun on sale; a second press must not charge twice.
    if (owned.isUnlocked || !owned.isAvailable) return;
    const WeaponDataConfig& weapon = *weaponDataConfig;
    // Checked before the transaction opens and before the entry changes, so a refusal leaves the
    // gun locked and its rounds as they were.
    if (!Flow::CanPay(weapon.unlockPrice)) return Flow::RefuseForCoins();
    platform::PlayerPrefs::Transaction purchase;  // the gun, its rounds and the price land together
    owned.isUnlocked = true;
    owned.bullets = weapon.initialBullets;
    // Runs after the entry is changed, so the row is redrawn in its owned form, with the initial
    // rounds.
    SetDetails(weapon, owned);
    Flow::PayForUnlock(weapon.unlockPrice, weapon.weaponName);
}

void WeaponViewItem::OnBuyWeaponAmmo() {
    if (!weaponDataConfig || !playerWeaponData || !DataManager::_instance) return;
    PlayerWeaponData& owned = *playerWeaponData;
    const WeaponDataConfig& weapon = *weaponDataConfig;
    // Guns with unlimited ammunition are turned away here, so no coins are spent on rounds they do
    // not need.
    if (!owned.isUnlocked || weapon.isAmmoInfinite) return;
    if (!Flow::CanPay(weapon.ammoBuyPrice)) return Flow::RefuseForCoins();
    platform::PlayerPrefs::Transaction purchase;
    Flow::SetActive(butAmmoNotificationObject, false);
    // Kept before the addition because CountOwned takes both ends: 12 rounds and a clip of 30 give
    // 12 and 42.
    const int from = owned.bullets;
    owned.bullets += weapon.weaponBulletClipCapacity;
    CountOwned(from, owned.bullets, true);
    Flow::PayForMore(weapon.ammoBuyPrice, weapon.weaponName);
}

void WeaponViewItem::OnWeaponSelect() {
    if (!weaponDataConfig || !DataManager::_instance) return;
    DataManager::_instance->playerData.lastSelectedWeapon = weaponDataConfig->weaponType;
    DataManager::_instance->SavePlayerData();
}
