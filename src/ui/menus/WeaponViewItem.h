#pragma once
// One gun's row in the shop: its picture and name, and either when it becomes available, its
// unlock price, or the spare rounds owned with a button that buys one clip more.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

struct PlayerWeaponData;
struct WeaponDataConfig;

class WeaponViewItem : public platform::Component {
    ZINTRA_COMPONENT(WeaponViewItem)
public:
    platform::Ref<platform::Image> imageWeapon;
    platform::Ref<platform::Text> textWeaponName;
    platform::Ref<platform::Text> textWeaponAmmoCount;
    platform::Ref<platform::Text> textLockInfo;
    platform::Ref<platform::Text> textUnlockPrice;
    platform::Ref<platform::Text> textBuyAmmoPrice;
    platform::Ref<platform::Text> textBuyAmmoCount;
    platform::Ref<platform::GameObject> objectAmmo;
    platform::Ref<platform::GameObject> buttonUnlock;
    platform::Ref<platform::GameObject> buttonBuyAmmo;
    platform::Ref<platform::GameObject> buttonLockInfo;
    platform::Ref<platform::GameObject> objectNormalAmmo;
    platform::Ref<platform::GameObject> objectCrossbowAmmo;
    platform::Ref<platform::GameObject> objectFlamethrowerAmmo;
    platform::Ref<platform::GameObject> butAmmoNotificationObject;

    // The two records this row shows; they live in the configuration and the player's record.
    const WeaponDataConfig* weaponDataConfig = nullptr;
    PlayerWeaponData* playerWeaponData = nullptr;
    std::string spriteLocked;
    std::string spriteUnlocked;

    static constexpr const char* kUnlimitedText = "Unlimited";

    void SetDetails(const WeaponDataConfig& weaponConfig, PlayerWeaponData& config);
    void OnWeaponUnlock();
    void OnBuyWeaponAmmo();
    void OnWeaponSelect();

    void Fields(platform::FieldVisitor& v) override;

    // " Arrow", " Flames" or " Bullets": what one clip of the gun holds.
    static std::string ClipUnit(const WeaponDataConfig& weaponConfig);

private:
    void ShowPicture(bool isUnlocked);
    void ShowAmmoIcon();
    void ShowOwned();
    platform::RoutineHandle countRoutine_;
};
