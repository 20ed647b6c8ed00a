/*
 * Forwards enemy calls to their level and accepts a null level: notifications then do nothing, and
 * queries answer false or null.
 */
#include "enemies/EnemyLevelLink.h"

#include "core/GenerateRandomNumberWithProbabilty.h"
#include "platform/core/Transform.h"

#include "levels/BaseLevel.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

void EnemyLevelLink::OnEnemyDead(BaseLevel* level, int killReward) {
    if (level) level->OnEnemyDead(killReward);
}

void EnemyLevelLink::JoinLevel(BaseLevel* level, AIEnemy& enemy) {
    if (level) level->AddSpawnedEnemy(&enemy);
}

void EnemyLevelLink::CheckForNearEnemyTrigger(BaseLevel* level, AIEnemy& enemy) {
    if (level) level->CheckForNearEnemyTrigger(&enemy);
}

bool EnemyLevelLink::IsDefenceStructureLevel(const BaseLevel* level) {
    return level && level->gameplayType == GameplayType::DefenceStructure;
}

platform::Transform* EnemyLevelLink::RandomSpawnPoint(BaseLevel* level) {
    // An empty list is turned away before the draw, since no index into it would be valid.
    if (!level || level->_EnemyDetails.empty()) return nullptr;
    const int n = static_cast<int>(level->_EnemyDetails.size());
    auto& point =
        level->_EnemyDetails[GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, n)]._enemySpawnPoint;
    // An entry may have no spawn point, so callers must expect null even from a level with
    // entries.
    return point ? point->transform() : nullptr;
}
