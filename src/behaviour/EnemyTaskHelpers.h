#pragma once
// Small look-ups the creature tasks make outside their own creature.
#include "platform/Fwd.h"

class PlayerHealth;

class EnemyTaskHelpers {
public:
    EnemyTaskHelpers() = delete;
    // The gameplay player's transform; null when there is no player.
    static platform::Transform* PlayerTransform();
    static PlayerHealth* GetPlayerHealth();
};
