#pragma once
// What the shop's gun and extra-item rows share: the picture and name, the lock text or the unlock
// price while the item is not owned, and the count owned with its buy button once it is.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class ShopItemRow : public platform::Component {
public:
    platform::Ref<platform::Image> imageWeapon;
    platform::Ref<platform::Text> textWeaponName;
    platform::Ref<platform::Text> textWeaponAmmoCount;
    platform::Ref<platform::Text> textLockInfo;
    platform::Ref<platform::Text> textUnlockPrice;
    platform::Ref<platform::Text> textBuyAmmoPrice;
    platform::Ref<platform::GameObject> objectAmmo;
    platform::Ref<platform::GameObject> buttonUnlock;
    platform::Ref<platform::GameObject> buttonBuyAmmo;
    platform::Ref<platform::GameObject> buttonLockInfo;
    platform::Ref<platform::GameObject> butAmmoNotificationObject;
    std::string spriteLocked;
    std::string spriteUnlocked;

    void Fields(platform::FieldVisitor& v) override;

protected:
    // Where an item stands in the shop and what it costs to own.
    struct Sale {
        bool isAvailable = false;
        bool isUnlocked = false;
        int unlockZone = 0;
        int unlockLevel = 0;
        int unlockPrice = 0;
    };

    // The name, the locked picture and nothing else shown: a refill keeps no part of an earlier state.
    void ShowItem(const std::string& name, const std::string& locked, const std::string& unlocked);
    // Until the item is owned: the unlock price once it is on sale, else when it will be.
    void ShowSale(const Sale& sale);
    // Owned: the count held and one more lot for `buyPrice`, with the dot when the player runs low.
    void ShowOwned(int count, int buyPrice, bool isLow);
    void ShowPicture(bool isUnlocked);
    // Counts the owned label from `from` to `to`, replacing a count still running.
    void CountOwned(int from, int to, bool isTwoDigits);

private:
    platform::RoutineHandle countRoutine_;
};
