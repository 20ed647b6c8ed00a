/*
 * Hands each value of an extra item to a visitor under a fixed name. Those strings are the names
 * the visitor sees, so renaming a member in C++ leaves them as they are, while editing a string
 * changes the name under which the value is visited.
 */
#include "core/ExtraWeaponDataConfig.h"

void ExtraWeaponDataConfig::Fields(platform::FieldVisitor& v) {
    v("extraWeaponType", extraWeaponType);
    v("extraWeaponName", extraWeaponName);
    v("_prefebWeaponThrowable", _prefebWeaponThrowable);
    v("throwRange", throwRange);
    v("blastRadius", blastRadius);
    v("damage", damage);
    v("_prefebNPCCharacterAI", _prefebNPCCharacterAI);
    v("npcTotalhealth", npcTotalhealth);
    v("npcWeaponBulletDamage", npcWeaponBulletDamage);
    v("npcWeaponBulletSpeed", npcWeaponBulletSpeed);
    v("npcWeaponFireRate", npcWeaponFireRate);
    v("healthRestore", healthRestore);
    v("armourhealth", armourhealth);
    v("initialCount", initialCount);
    v("buyPrice", buyPrice);
    v("unlockPrice", unlockPrice);
    v("unlockZone", unlockZone);
    v("unlockLevel", unlockLevel);
    v("lockedSprite", lockedSprite);
    v("unlockedSprite", unlockedSprite);
}
