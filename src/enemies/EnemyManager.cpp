/*
 * Makes the enemy templates reachable through a static instance, claimed in Awake and released in
 * OnDestroy. Readers must allow for null outside that span.
 */
#include "enemies/EnemyManager.h"

#include "core/GenerateRandomNumberWithProbabilty.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SingletonInstance.h"

EnemyManager* EnemyManager::_instance = nullptr;

void EnemyManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("listEnemyPrefeb", listEnemyPrefeb);
    v("listEnemyPrefebTraining", listEnemyPrefebTraining);
}

void EnemyManager::Awake() {
    platform::ClaimInstance(_instance, this);
}

void EnemyManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

const platform::TemplateRef* EnemyManager::GetRandomTrainingEnemy() const {
    if (listEnemyPrefebTraining.empty()) return nullptr;
    const int n = static_cast<int>(listEnemyPrefebTraining.size());
    // The pointer leads into the vector itself, so it must not be kept across a change to the
    // list.
    return &listEnemyPrefebTraining[Zintra::Utility::GenerateRandomNumberWithProbabilty::GenerateRandomNumber(
        0, n)];
}
