#include "ui/menus/WeaponViewItem.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PlayerWeaponData.h"
#include "core/WeaponDataConfig.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "ui/menus/ShopRowFlow.h"

using Flow = ShopRowFlow;

void WeaponViewItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageWeapon", imageWeapon);
    v("textWeaponName", textWeaponName);
    v("textWeaponAmmoCount", textWeaponAmmoCount);
    v("textLockInfo", textLockInfo);
    v("textUnlockPrice", textUnlockPrice);
    v("textBuyAmmoPrice", textBuyAmmoPrice);
    v("textBuyAmmoCount", textBuyAmmoCount);
    v("objectAmmo", objectAmmo);
    v("buttonUnlock", buttonUnlock);
    v("buttonBuyAmmo", buttonBuyAmmo);
    v("buttonLockInfo", buttonLockInfo);
    v("objectNormalAmmo", objectNormalAmmo);
    v("objectCrossbowAmmo", objectCrossbowAmmo);
    v("objectFlamethrowerAmmo", objectFlamethrowerAmmo);
    v("butAmmoNotificationObject", butAmmoNotificationObject);
    v("spriteLocked", spriteLocked);
    v("spriteUnlocked", spriteUnlocked);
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
    weaponDataConfig = &weaponConfig;
    playerWeaponData = &config;
    spriteLocked = weaponConfig.lockedSprite;
    spriteUnlocked = weaponConfig.unlockedSprite;
    Flow::SetText(textWeaponName, weaponConfig.weaponName);
    ShowPicture(false);
    ShowAmmoIcon();
    // A refill starts from nothing shown, so a row reused for a later state keeps no stale part.
    Flow::SetActive(buttonUnlock, false);
    Flow::SetActive(buttonBuyAmmo, false);
    Flow::SetActive(buttonLockInfo, false);
    // A gun without ammunition to buy shows as owned once it is owned; until then it is sold as
    // any other gun.
    if (weaponConfig.isAmmoInfinite && config.isUnlocked) {
        ShowPicture(true);
        Flow::SetText(textWeaponAmmoCount, kUnlimitedText);
        Flow::SetActive(objectAmmo, true);
        gameObject()->SetActive(true);
        return;
    }
    if (config.isAvailable) {
        Flow::SetActive(buttonUnlock, true);
        Flow::SetText(textUnlockPrice, std::to_string(weaponConfig.unlockPrice));
    } else {
        Flow::SetActive(buttonLockInfo, true);
        const int zone = DataManager::_instance ? DataManager::_instance->playerData.zone : 0;
        Flow::SetText(textLockInfo, Flow::LockText(zone, weaponConfig.unlockZone, weaponConfig.unlockLevel));
    }
    if (!config.isUnlocked) Flow::SetActive(objectAmmo, false);
    if (config.isAvailable && config.isUnlocked) ShowOwned();
    gameObject()->SetActive(true);
}

void WeaponViewItem::ShowPicture(bool isUnlocked) {
    if (!imageWeapon) return;
    imageWeapon->SetSprite(nullptr);
    imageWeapon->sprite = isUnlocked ? spriteUnlocked : spriteLocked;
}

void WeaponViewItem::ShowAmmoIcon() {
    const WeaponType type = weaponDataConfig->weaponType;
    Flow::SetActive(objectNormalAmmo, type != WeaponType::Crossbow && type != WeaponType::Flamethrower);
    Flow::SetActive(objectCrossbowAmmo, type == WeaponType::Crossbow);
    Flow::SetActive(objectFlamethrowerAmmo, type == WeaponType::Flamethrower);
}

void WeaponViewItem::ShowOwned() {
    const WeaponDataConfig& weapon = *weaponDataConfig;
    ShowPicture(true);
    Flow::SetText(textWeaponAmmoCount, std::to_string(playerWeaponData->bullets));
    Flow::SetText(textBuyAmmoPrice, std::to_string(weapon.ammoBuyPrice));
    std::string clip = std::to_string(weapon.weaponBulletClipCapacity);
    clip += ClipUnit(weapon);
    Flow::SetText(textBuyAmmoCount, clip);
    Flow::SetActive(objectAmmo, true);
    Flow::SetActive(buttonBuyAmmo, true);
    Flow::SetActive(buttonUnlock, false);
    Flow::SetActive(buttonLockInfo, false);
    Flow::SetActive(butAmmoNotificationObject, playerWeaponData->bullets < weapon.weaponBulletClipCapacity);
}

void WeaponViewItem::OnWeaponUnlock() {
    if (!weaponDataConfig || !playerWeaponData || !DataManager::_instance) return;
    PlayerWeaponData& owned = *playerWeaponData;
    // The button only shows for a gun on sale; a second press must not charge twice.
    if (owned.isUnlocked || !owned.isAvailable) return;
    const WeaponDataConfig& weapon = *weaponDataConfig;
    if (!Flow::CanPay(weapon.unlockPrice)) return Flow::RefuseForCoins();
    platform::PlayerPrefs::Transaction purchase;  // the gun, its rounds and the price land together
    owned.isUnlocked = true;
    owned.bullets = weapon.initialBullets;
    SetDetails(weapon, owned);
    DataManager::_instance->AddCoins(-weapon.unlockPrice, true);
    EventManager::RaiseOnWeaponUnlock();
    DataManager::_instance->SavePlayerData();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->WeaponUnlock(weapon.weaponName);
}

void WeaponViewItem::OnBuyWeaponAmmo() {
    if (!weaponDataConfig || !playerWeaponData || !DataManager::_instance) return;
    PlayerWeaponData& owned = *playerWeaponData;
    const WeaponDataConfig& weapon = *weaponDataConfig;
    if (!owned.isUnlocked || weapon.isAmmoInfinite) return;
    if (!Flow::CanPay(weapon.ammoBuyPrice)) return Flow::RefuseForCoins();
    platform::PlayerPrefs::Transaction purchase;
    Flow::SetActive(butAmmoNotificationObject, false);
    const int from = owned.bullets;
    owned.bullets += weapon.weaponBulletClipCapacity;
    StopRoutine(countRoutine_);
    countRoutine_ = StartRoutine(Flow::CountLabel(textWeaponAmmoCount, from, owned.bullets, true));
    DataManager::_instance->AddCoins(-weapon.ammoBuyPrice, true);
    EventManager::RaiseOnWeaponAmmoBuy();
    DataManager::_instance->SavePlayerData();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->WeaponAmmoBought(weapon.weaponName);
}

void WeaponViewItem::OnWeaponSelect() {
    if (!weaponDataConfig || !DataManager::_instance) return;
    DataManager::_instance->playerData.lastSelectedWeapon = weaponDataConfig->weaponType;
    DataManager::_instance->SavePlayerData();
}
