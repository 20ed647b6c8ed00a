/*
 * Answers requests for a random spawn template by structure or creature type, and holds the level
 * now running. A request scans the rows of its table and the matching row picks through
 * PickRandom, so both tables share one way of choosing. Awake and OnDestroy claim and release the
 * shared Instance.
 */
#include "behaviour/BehaviourLevelManager.h"

#include "behaviour/BaseBehaviourLevel.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Transform.h"

BehaviourLevelManager* BehaviourLevelManager::Instance = nullptr;

// The result points into the vector itself, so it is good only until that vector is changed or
// destroyed.
const platform::TemplateRef* behaviour_detail::PickRandom(const std::vector<platform::TemplateRef>& prefabs) {
    if (prefabs.empty()) return nullptr;
    const int n = static_cast<int>(prefabs.size());
    return &prefabs[Zintra::Utility::GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, n)];
}

void BehaviourLevelManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("structurePrefabs", structurePrefabs);
    v("allClassEnemiesPrefebs", allClassEnemiesPrefebs);
}

void BehaviourLevelManager::Awake() {
    platform::ClaimInstance(Instance, this);
}

void BehaviourLevelManager::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

const platform::TemplateRef* BehaviourLevelManager::GetStructurePrefab(BehaviourStructureType type) const {
    // The search ends at the first matching row even if its list is empty; the result is then
    // null, and a later row of the same type is not tried.
    for (const BehaviourStructurePrefab& row : structurePrefabs)
        if (row.type == type) return row.GetRandomPrefab();
    return nullptr;
}

const platform::TemplateRef* BehaviourLevelManager::GetAllClassBehaviourEnemyPrefab(
    BehaviourAllClassEnemyType type) const {
    for (const AllClassBehaviourEnemyPrefab& row : allClassEnemiesPrefebs)
        if (row.type == type) return row.GetRandomPrefab();
    return nullptr;
}

void BehaviourLevelManager::SetLevel(BaseBehaviourLevel* level) {
    currentLevel = level;
}
