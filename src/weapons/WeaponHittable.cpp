/*
 * Controls when a melee weapon may strike. Update turns the stick's deflection into the fire flag
 * before the base step, and CustomUpdate calls Attack while canAttack is set. An Attack override
 * has to clear canAttack and call WeaponReload, whose cool-down sets it again; otherwise the
 * weapon would strike on each call.
 */
#include "weapons/WeaponHittable.h"

#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/WeaponSfx.h"

namespace Zintra::Weapon {

void WeaponHittable::Fields(platform::FieldVisitor& v) {
    WeaponBase::Fields(v);
    v("weaponType", weaponType);
    v("weaponName", weaponName);
    v("weaponClipCapacity", weaponClipCapacity);
    v("weaponDamage", weaponDamage);
    v("weaponReloadTime", weaponReloadTime);
    v("weaponsEffect", weaponsEffect);
}

void WeaponHittable::InitializeWeapon(const WeaponDataConfig& config) {
    weaponType = config.weaponType;
    weaponName = config.weaponName;
    weaponDamage = config.bulletDamage;
    weaponReloadTime = config.weaponRealodTime;
    weaponClipCapacity = config.weaponBulletClipCapacity;
    isAmmoInfinite = config.isAmmoInfinite;
    isWeaponIntialize = true;
}

void WeaponHittable::SetRestAreaData() {
    canAttack = true;
    isAmmoInfinite = true;
}

void WeaponHittable::Update() {
    // Uses the length of the stick vector: (0.6, 0.6) is about 0.85 and attacks, (0.5, 0.5) is
    // about 0.71 and does not.
    isValidInput = glm::length(GetAimDirection()) >= kFireThreshold;
    WeaponBase::Update();
}

void WeaponHittable::PlayFireSfx() {
    if (sfx) sfx->OnFire();
}

void WeaponHittable::CustomUpdate() {
    if (canAttack) Attack();
}

void WeaponHittable::WeaponReload() {
    StartRoutine(CoolDown(weaponReloadTime));
}

platform::Routine WeaponHittable::CoolDown(float time) {
    EventManager::RaiseOnWeaponReload(time);
    isGunRealoding = true;
    co_await platform::WaitForSeconds{time};
    isGunRealoding = false;
    canAttack = true;
}

void WeaponHittable::OnEnable() {
    // A cool-down cut short by hiding the knife is over once it is out again.
    canAttack = true;
    isGunRealoding = false;
    // A melee weapon has no rounds, so both counts are zero.
    if (isWeaponIntialize) EventManager::RaiseOnBulletFire(isAmmoInfinite, 0, 0);
}

}  // namespace Zintra::Weapon
