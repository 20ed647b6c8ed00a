#pragma once
// The gameplay scene's template tables for behaviour levels, and the level running now.
#include <vector>

#include "behaviour/BehaviourPrefabRows.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseBehaviourLevel;

class BehaviourLevelManager : public platform::Component {
    ZINTRA_COMPONENT(BehaviourLevelManager)
public:
    static BehaviourLevelManager* Instance;

    std::vector<BehaviourStructurePrefab> structurePrefabs;
    std::vector<AllClassBehaviourEnemyPrefab> allClassEnemiesPrefebs;
    platform::Ref<BaseBehaviourLevel> currentLevel;

    // The first row of that type picks one of its templates; null when no row matches.
    const platform::TemplateRef* GetStructurePrefab(BehaviourStructureType type) const;
    const platform::TemplateRef* GetAllClassBehaviourEnemyPrefab(BehaviourAllClassEnemyType type) const;
    void SetLevel(BaseBehaviourLevel* level);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};
