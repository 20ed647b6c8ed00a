/*
 * Puts the weapon components and the weapon wheel's classes into the platform's type registry,
 * then links an action name to a WeaponWheelView method. The function creates no objects and
 * returns nothing, so its whole effect lies in the two registries. Object templates load only once
 * the component types they name are known, so the call has to come before any configuration table
 * that refers to such templates is loaded.
 */
#include "weapons/WeaponTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/gameplay/WeaponWheelItemView.h"
#include "ui/gameplay/WeaponWheelSelector.h"
#include "ui/gameplay/WeaponWheelView.h"
#include "weapons/AssaultRifle.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/DroppedWeaponAmmo.h"
#include "weapons/FlameThrower.h"
#include "weapons/Grenade.h"
#include "weapons/Pistol.h"
#include "weapons/SMG.h"
#include "weapons/Shotgun.h"
#include "weapons/Trajectory.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponFireable.h"
#include "weapons/WeaponHittable.h"
#include "weapons/WeaponHoldAndFire.h"
#include "weapons/WeaponKnife.h"
#include "weapons/WeaponSfx.h"
#include "weapons/WeaponThrowable.h"
#include "weapons/WeaponsManager.h"

void RegisterWeaponTypes() {
    using namespace Zintra::Weapon;
    using platform::TypeRegistry;
    TypeRegistry::Register<WeaponBase>();
    TypeRegistry::Register<WeaponFireable>();
    TypeRegistry::Register<Pistol>();
    TypeRegistry::Register<AssaultRifle>();
    TypeRegistry::Register<SMG>();
    TypeRegistry::Register<Shotgun>();
    TypeRegistry::Register<FlameThrower>();
    TypeRegistry::Register<WeaponHoldAndFire>();
    TypeRegistry::Register<WeaponHittable>();
    TypeRegistry::Register<WeaponKnife>();
    TypeRegistry::Register<WeaponThrowable>();
    TypeRegistry::Register<Grenade>();
    TypeRegistry::Register<Trajectory>();
    TypeRegistry::Register<Bullet>();
    TypeRegistry::Register<BulletPool>();
    TypeRegistry::Register<WeaponSfx>();
    TypeRegistry::Register<WeaponsManager>();
    TypeRegistry::Register<DroppedWeaponAmmo>();
    TypeRegistry::Register<WeaponWheelView>();
    TypeRegistry::Register<WeaponWheelItemView>();
    TypeRegistry::Register<WeaponWheelSelector>();
    // The action is registered under a plain string beside the member pointer. Renaming the method
    // changes the pointer expression but not the string, so the two have to be kept in step by
    // hand.
    platform::ActionRegistry::Register<WeaponWheelView>("OnCloseButtonClick",
                                                        &WeaponWheelView::OnCloseButtonClick);
}
