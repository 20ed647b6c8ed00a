#pragma once
// What a behaviour level is made of: where its structures stand and where each creature spawns.
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"

struct BehaviourStructurePosition {
    BehaviourStructureType type = BehaviourStructureType::Structure;
    platform::Ref<platform::Transform> transform;

    void Fields(platform::FieldVisitor& v) {
        v("type", type);
        v("transform", transform);
    }
};

// The creature becomes a child of `transform`.
struct AllClassBehaviourEnemyPosition {
    BehaviourAllClassEnemyType type = BehaviourAllClassEnemyType::none;
    platform::Ref<platform::Transform> transform;

    void Fields(platform::FieldVisitor& v) {
        v("type", type);
        v("transform", transform);
    }
};

struct BehaviourLevelData {
    std::vector<BehaviourStructurePosition> structures;
    std::vector<AllClassBehaviourEnemyPosition> allClassEnemies;

    void Fields(platform::FieldVisitor& v) {
        v("structures", structures);
        v("allClassEnemies", allClassEnemies);
    }
};
