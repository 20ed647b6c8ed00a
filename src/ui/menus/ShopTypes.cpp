/*
 * Registers the shop's component types and the methods its buttons can call by name.
 * RegisterShopTypes does both in one pass, first the types and then the handlers. It keeps no
 * state of its own.
 */
#include "ui/menus/ShopTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/menus/ExtraWeaponsItem.h"
#include "ui/menus/ExtraWeaponsTabView.h"
#include "ui/menus/IAPItemView.h"
#include "ui/menus/ShopTabView.h"
#include "ui/menus/ShopView.h"
#include "ui/menus/WeaponSelectionView.h"
#include "ui/menus/WeaponViewItem.h"
#include "ui/menus/WeaponsTabView.h"

void RegisterShopTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<ShopView>();
    TypeRegistry::Register<ShopTabView>();
    TypeRegistry::Register<WeaponsTabView>();
    TypeRegistry::Register<ExtraWeaponsTabView>();
    TypeRegistry::Register<WeaponViewItem>();
    TypeRegistry::Register<ExtraWeaponsItem>();
    TypeRegistry::Register<IAPItemView>();
    TypeRegistry::Register<WeaponSelectionView>();

    using platform::ActionRegistry;
    // Each handler is given as a text name beside a member pointer. The compiler checks the
    // pointer but not the text, so renaming a method leaves the registered name unchanged.
    ActionRegistry::Register<ShopView>("OnCoinPackTabClick", &ShopView::OnCoinPackTabClick);
    ActionRegistry::Register<ShopView>("OnWeaponsTabClick", &ShopView::OnWeaponsTabClick);
    ActionRegistry::Register<ShopView>("OnExtraWeaponsTabClick", &ShopView::OnExtraWeaponsTabClick);
    // Hide is virtual, so a call through this pointer still reaches the override of the object's
    // actual class.
    ActionRegistry::Register<ShopView>("Hide", &ShopView::Hide);
    ActionRegistry::Register<WeaponViewItem>("OnWeaponUnlock", &WeaponViewItem::OnWeaponUnlock);
    ActionRegistry::Register<WeaponViewItem>("OnBuyWeaponAmmo", &WeaponViewItem::OnBuyWeaponAmmo);
    ActionRegistry::Register<WeaponViewItem>("OnWeaponSelect", &WeaponViewItem::OnWeaponSelect);
    // These two names are also registered for WeaponViewItem; the component type given with each
    // entry tells them apart.
    ActionRegistry::Register<ExtraWeaponsItem>("OnWeaponUnlock", &ExtraWeaponsItem::OnWeaponUnlock);
    ActionRegistry::Register<ExtraWeaponsItem>("OnBuyWeaponAmmo", &ExtraWeaponsItem::OnBuyWeaponAmmo);
    ActionRegistry::Register<IAPItemView>("OnClick", &IAPItemView::OnClick);
    ActionRegistry::Register<WeaponSelectionView>("OnBackButtonClick",
                                                  &WeaponSelectionView::OnBackButtonClick);
}
