#pragma once
// What enemy attacks may hurt, decided by the tag of the object touched: the player (and the ally,
// which carries the player tag), defence structures and walls, hostages.
#include "platform/Fwd.h"

class EnemyDamageTargets {
public:
    EnemyDamageTargets() = delete;
    // Hurts the object of `other` by `damage` when its tag names something enemies attack;
    // whether it did. Structures count only when `structuresOnlyInDefenceLevel` allows it.
    static bool Damage(platform::Collider& other, float damage, bool structuresOnlyInDefenceLevel);
    static bool IsDefenceStructureLevel();
    // The player character's transform in the running session; null when there is none.
    static platform::Transform* PlayerTransform();
};
