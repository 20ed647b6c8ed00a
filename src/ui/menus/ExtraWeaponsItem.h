#pragma once
// One extra item's row in the shop (grenades, allies, health kits, armour): when it becomes
// available, its unlock price, or how many the player holds with a button that buys one more.
// Armour is sold again only once the armour worn has been used up.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

struct ExtraWeaponDataConfig;
struct PlayerExtraWeaponData;

class ExtraWeaponsItem : public platform::Component {
    ZINTRA_COMPONENT(ExtraWeaponsItem)
public:
    platform::Ref<platform::Image> imageWeapon;
    platform::Ref<platform::Text> textWeaponName;
    platform::Ref<platform::Text> textWeaponAmmoCount;
    platform::Ref<platform::Text> textLockInfo;
    platform::Ref<platform::Text> textUnlockPrice;
    platform::Ref<platform::Text> textBuyAmmoPrice;
    platform::Ref<platform::Text> textBuyAmmoDetails;
    platform::Ref<platform::GameObject> objectAmmo;
    platform::Ref<platform::GameObject> buttonUnlock;
    platform::Ref<platform::GameObject> buttonBuyAmmo;
    platform::Ref<platform::GameObject> buttonLockInfo;
    platform::Ref<platform::GameObject> butAmmoNotificationObject;

    const ExtraWeaponDataConfig* extraWeaponDataConfig = nullptr;
    PlayerExtraWeaponData* playerExtraWeaponData = nullptr;
    std::string spriteLocked;
    std::string spriteUnlocked;

    void SetDetails(const ExtraWeaponDataConfig& weaponConfig, PlayerExtraWeaponData& config);
    void OnWeaponUnlock();
    void OnBuyWeaponAmmo();

    void Fields(platform::FieldVisitor& v) override;

private:
    void ShowPicture(bool isUnlocked);
    void ShowOwned();
    platform::RoutineHandle countRoutine_;
};
