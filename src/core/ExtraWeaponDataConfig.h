/*
 * Holds one flat record for every kind of extra item, told apart by its type value, so a list can
 * mix kinds without subclasses.
 */
#pragma once
// One extra item's values; each kind uses the fields that concern it.
#include <string>

#include "core/GameEnums.h"
#include "platform/assets/TemplateRef.h"

struct ExtraWeaponDataConfig {
    // A default-constructed entry counts as a grenade, since the enum has no empty value; set the
    // type explicitly for other kinds.
    ExtraWeaponType extraWeaponType = ExtraWeaponType::Grenade;
    std::string extraWeaponName;
    platform::TemplateRef _prefebWeaponThrowable;
    float throwRange = 0;
    float blastRadius = 0;
    float damage = 0;
    platform::TemplateRef _prefebNPCCharacterAI;
    float npcTotalhealth = 0;
    float npcWeaponBulletDamage = 0;
    float npcWeaponBulletSpeed = 0;
    float npcWeaponFireRate = 0;
    float healthRestore = 0;
    float armourhealth = 0;
    int initialCount = 0;
    int buyPrice = 0;
    int unlockPrice = 0;
    int unlockZone = 0;
    int unlockLevel = 0;
    std::string lockedSprite;
    std::string unlockedSprite;

    void Fields(platform::FieldVisitor& v);
};
