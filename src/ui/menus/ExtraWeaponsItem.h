#pragma once
// One extra item's row in the shop (grenades, allies, health kits, armour): when it becomes
// available, its unlock price, or how many the player holds with a button that buys one more.
// Armour is sold again only once the armour worn has been used up.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/menus/ShopItemRow.h"

struct ExtraWeaponDataConfig;
struct PlayerExtraWeaponData;

class ExtraWeaponsItem : public ShopItemRow {
    ZINTRA_COMPONENT(ExtraWeaponsItem)
public:
    platform::Ref<platform::Text> textBuyAmmoDetails;

    const ExtraWeaponDataConfig* extraWeaponDataConfig = nullptr;
    PlayerExtraWeaponData* playerExtraWeaponData = nullptr;

    void SetDetails(const ExtraWeaponDataConfig& weaponConfig, PlayerExtraWeaponData& config);
    void OnWeaponUnlock();
    void OnBuyWeaponAmmo();

    void Fields(platform::FieldVisitor& v) override;
};
