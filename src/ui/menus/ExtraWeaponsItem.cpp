#include "ui/menus/ExtraWeaponsItem.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ExtraWeaponDataConfig.h"
#include "core/PlayerExtraWeaponData.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "ui/menus/ShopRowFlow.h"

using Flow = ShopRowFlow;

void ExtraWeaponsItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageWeapon", imageWeapon);
    v("textWeaponName", textWeaponName);
    v("textWeaponAmmoCount", textWeaponAmmoCount);
    v("textLockInfo", textLockInfo);
    v("textUnlockPrice", textUnlockPrice);
    v("textBuyAmmoPrice", textBuyAmmoPrice);
    v("textBuyAmmoDetails", textBuyAmmoDetails);
    v("objectAmmo", objectAmmo);
    v("buttonUnlock", buttonUnlock);
    v("buttonBuyAmmo", buttonBuyAmmo);
    v("buttonLockInfo", buttonLockInfo);
    v("butAmmoNotificationObject", butAmmoNotificationObject);
    v("spriteLocked", spriteLocked);
    v("spriteUnlocked", spriteUnlocked);
}

void ExtraWeaponsItem::SetDetails(const ExtraWeaponDataConfig& weaponConfig, PlayerExtraWeaponData& config) {
    extraWeaponDataConfig = &weaponConfig;
    playerExtraWeaponData = &config;
    spriteLocked = weaponConfig.lockedSprite;
    spriteUnlocked = weaponConfig.unlockedSprite;
    Flow::SetText(textWeaponName, weaponConfig.extraWeaponName);
    ShowPicture(false);
    Flow::SetActive(buttonUnlock, false);
    Flow::SetActive(buttonBuyAmmo, false);
    Flow::SetActive(buttonLockInfo, false);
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

void ExtraWeaponsItem::ShowPicture(bool isUnlocked) {
    if (!imageWeapon) return;
    imageWeapon->SetSprite(nullptr);
    imageWeapon->sprite = isUnlocked ? spriteUnlocked : spriteLocked;
}

void ExtraWeaponsItem::ShowOwned() {
    const ExtraWeaponDataConfig& item = *extraWeaponDataConfig;
    ShowPicture(true);
    Flow::SetText(textWeaponAmmoCount, std::to_string(playerExtraWeaponData->count));
    Flow::SetText(textBuyAmmoPrice, std::to_string(item.buyPrice));
    std::string details = "1 ";
    details += item.extraWeaponName;
    Flow::SetText(textBuyAmmoDetails, details);
    Flow::SetActive(objectAmmo, true);
    Flow::SetActive(buttonBuyAmmo, true);
    Flow::SetActive(buttonUnlock, false);
    Flow::SetActive(buttonLockInfo, false);
    Flow::SetActive(butAmmoNotificationObject, playerExtraWeaponData->count <= 0);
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
    SetDetails(item, owned);
    DataManager::_instance->AddCoins(-item.unlockPrice, true);
    EventManager::RaiseOnWeaponUnlock();
    DataManager::_instance->SavePlayerData();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->WeaponUnlock(item.extraWeaponName);
}

void ExtraWeaponsItem::OnBuyWeaponAmmo() {
    if (!extraWeaponDataConfig || !playerExtraWeaponData || !DataManager::_instance) return;
    PlayerExtraWeaponData& owned = *playerExtraWeaponData;
    if (!owned.isUnlocked) return;
    const ExtraWeaponDataConfig& item = *extraWeaponDataConfig;
    const bool canPay = Flow::CanPay(item.buyPrice);
    if (canPay && owned.remainingArmour <= 0) {
        platform::PlayerPrefs::Transaction purchase;
        Flow::SetActive(butAmmoNotificationObject, false);
        owned.remainingArmour = item.armourhealth;
        const int from = owned.count;
        owned.count += 1;
        StopRoutine(countRoutine_);
        countRoutine_ = StartRoutine(Flow::CountLabel(textWeaponAmmoCount, from, owned.count, false));
        DataManager::_instance->AddCoins(-item.buyPrice, true);
        EventManager::RaiseOnWeaponAmmoBuy();
        DataManager::_instance->SavePlayerData();
        if (AnalyticsManager::Instance) AnalyticsManager::Instance->WeaponAmmoBought(item.extraWeaponName);
    } else if (!canPay) {
        Flow::RefuseForCoins();
    } else {
        Flow::ShowMessage(Constants::MSG_ARMOUR_CANNT_BUY, Flow::kMessageTime);
    }
}
