#pragma once
// One gun's row in the shop: its picture and name, and either when it becomes available, its
// unlock price, or the spare rounds owned with a button that buys one clip more.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/menus/ShopItemRow.h"

struct PlayerWeaponData;
struct WeaponDataConfig;

class WeaponViewItem : public ShopItemRow {
    ZINTRA_COMPONENT(WeaponViewItem)
public:
    static constexpr const char* kUnlimitedText = "Unlimited";

    platform::Ref<platform::Text> textBuyAmmoCount;
    platform::Ref<platform::GameObject> objectNormalAmmo;
    platform::Ref<platform::GameObject> objectCrossbowAmmo;
    platform::Ref<platform::GameObject> objectFlamethrowerAmmo;

    // The two records this row shows; they live in the configuration and the player's record.
    const WeaponDataConfig* weaponDataConfig = nullptr;
    PlayerWeaponData* playerWeaponData = nullptr;

    void SetDetails(const WeaponDataConfig& weaponConfig, PlayerWeaponData& config);
    void OnWeaponUnlock();
    void OnBuyWeaponAmmo();
    void OnWeaponSelect();

    void Fields(platform::FieldVisitor& v) override;

    // " Arrow", " Flames" or " Bullets": what one clip of the gun holds.
    static std::string ClipUnit(const WeaponDataConfig& weaponConfig);

private:
    void ShowAmmoIcon();
};
