/*
 * Passes each member of a gun's configuration to the visitor under a fixed name. The strings are
 * independent of the members, so renaming a member in code does not change its key, while editing
 * a string does. A new member is visited only once it is added here.
 */
#include "core/WeaponDataConfig.h"

void WeaponDataConfig::Fields(platform::FieldVisitor& v) {
    v("weaponType", weaponType);
    v("weaponName", weaponName);
    v("initialBullets", initialBullets);
    v("weaponBulletClipCapacity", weaponBulletClipCapacity);
    v("subBulletCounts", subBulletCounts);
    v("bulletDamage", bulletDamage);
    v("bulletMoveSpeed", bulletMoveSpeed);
    v("weaponFireRecoilRate", weaponFireRecoilRate);
    v("weaponFireRate", weaponFireRate);
    v("weaponRealodTime", weaponRealodTime);
    v("_animatorBoolName", _animatorBoolName);
    v("weaponPrefeb", weaponPrefeb);
    v("isAmmoInfinite", isAmmoInfinite);
    v("isInitialUnlock", isInitialUnlock);
    v("unlockZone", unlockZone);
    v("unlockLevel", unlockLevel);
    v("unlockPrice", unlockPrice);
    v("ammoBuyPrice", ammoBuyPrice);
    v("lockedSprite", lockedSprite);
    v("unlockedSprite", unlockedSprite);
}
