#pragma once
// The few calls simple enemies make on the level that spawned them, in one place.
#include "platform/Fwd.h"
class AIEnemy;
class BaseLevel;

class EnemyLevelLink {
public:
    EnemyLevelLink() = delete;
    static void OnEnemyDead(BaseLevel* level, int killReward);
    // The enemy joins the level (when there is one) as if the level had spawned it.
    static void JoinLevel(BaseLevel* level, AIEnemy& enemy);
    // Every enemy of the level within the hit enemy's trigger radius targets the player.
    static void CheckForNearEnemyTrigger(BaseLevel* level, AIEnemy& enemy);
    static bool IsDefenceStructureLevel(const BaseLevel* level);
    // The spawn point of a uniformly chosen enemy entry of the level; null when there is none.
    static platform::Transform* RandomSpawnPoint(BaseLevel* level);
};
