#pragma once
// One simple enemy of a level: which enemy template, and the spot it is created at (and under).
#include "platform/Fwd.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"

struct LevelEnemyDetail {
    int _enemyIndex = 0;  // into EnemyManager.listEnemyPrefeb
    platform::Ref<platform::GameObject> _enemySpawnPoint;

    void Fields(platform::FieldVisitor& v) {
        v("_enemyIndex", _enemyIndex);
        v("_enemySpawnPoint", _enemySpawnPoint);
    }
};
