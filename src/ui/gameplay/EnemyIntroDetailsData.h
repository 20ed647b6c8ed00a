#pragma once
#include <string>

#include "core/GameEnums.h"
#include "platform/core/FieldVisitor.h"

// What the enemy introduction shows for one enemy kind; spriteEnemy is an atlas sprite name.
struct EnemyIntroDetailsData {
    BehaviourAllClassEnemyType allClassEnemyType = BehaviourAllClassEnemyType::none;
    std::string spriteEnemy;
    std::string enemyName;
    std::string details;

    void Fields(platform::FieldVisitor& v);
};
