#pragma once
// The behaviour-tree half of a level: builds its structures and creatures from the manager's
// tables, counts the living, hands out extra targets and stops every creature at the end.
#include <vector>

#include "behaviour/BehaviourLevelData.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BehaviourEnemy;

class BaseBehaviourLevel : public platform::Component {
    ZINTRA_COMPONENT(BaseBehaviourLevel)
public:
    BehaviourLevelData data;
    std::vector<platform::Ref<platform::GameObject>> structures;
    // Every creature this level made, living or dead; entries are never removed.
    std::vector<platform::Ref<BehaviourEnemy>> enemies;

    void GenerateLevel();
    void GenerateStructures();
    void GenerateAllClassEnemies();
    int AliveEnemyCount() const;
    void GenerateEnemyForDefenceStructureLevel(int index, platform::Transform* target);
    void SetTarget(platform::Transform* target);
    void DeactivateAllEnemies();
    // An authoring aid: names each structure position after its place and type.
    void SetPositionGoRefName();

    void Fields(platform::FieldVisitor& v) override;

private:
    // Instantiates the entry's creature under its spawn point and initialises it; null (logged)
    // when the tables have no template for it.
    BehaviourEnemy* SpawnEnemy(const AllClassBehaviourEnemyPosition& entry);
};
