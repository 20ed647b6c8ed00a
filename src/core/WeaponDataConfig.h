/*
 * Plain record of one gun's settings, held in WeaponData's list and looked up there by
 * `weaponType`. The defaults describe a locked gun with no rounds and zero prices.
 */
#pragma once
// One gun's balance, prices and unlock point.
#include <string>

#include "core/GameEnums.h"
#include "platform/assets/TemplateRef.h"

struct WeaponDataConfig {
    WeaponType weaponType = WeaponType::Pistol;
    std::string weaponName;
    // Copied to `bullets` when a default player record is built; later changes do not touch
    // existing entries.
    int initialBullets = 0;
    int weaponBulletClipCapacity = 0;
    int subBulletCounts = 0;
    float bulletDamage = 0;
    float bulletMoveSpeed = 0;
    float weaponFireRecoilRate = 0;
    float weaponFireRate = 0;
    float weaponRealodTime = 0;
    std::string _animatorBoolName;
    platform::TemplateRef weaponPrefeb;
    bool isAmmoInfinite = false;
    // Becomes `isUnlocked` in a default player record.
    bool isInitialUnlock = false;
    int unlockZone = 0;
    int unlockLevel = 0;
    int unlockPrice = 0;
    int ammoBuyPrice = 0;
    std::string lockedSprite;
    std::string unlockedSprite;

    void Fields(platform::FieldVisitor& v);
};
