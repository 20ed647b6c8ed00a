#pragma once
// The manager's template tables: for each structure type and creature variant, the templates one
// of which is picked at random for each spawn.
#include <vector>

#include "core/GameEnums.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/FieldVisitor.h"

namespace behaviour_detail {
// A uniformly random element; null for an empty array (an authoring error the caller reports).
const platform::TemplateRef* PickRandom(const std::vector<platform::TemplateRef>& prefabs);
}  // namespace behaviour_detail

struct BehaviourStructurePrefab {
    BehaviourStructureType type = BehaviourStructureType::Structure;
    std::vector<platform::TemplateRef> prefabs;

    const platform::TemplateRef* GetRandomPrefab() const { return behaviour_detail::PickRandom(prefabs); }
    void Fields(platform::FieldVisitor& v) {
        v("type", type);
        v("prefabs", prefabs);
    }
};

struct AllClassBehaviourEnemyPrefab {
    BehaviourAllClassEnemyType type = BehaviourAllClassEnemyType::none;
    std::vector<platform::TemplateRef> prefabs;

    const platform::TemplateRef* GetRandomPrefab() const { return behaviour_detail::PickRandom(prefabs); }
    void Fields(platform::FieldVisitor& v) {
        v("type", type);
        v("prefabs", prefabs);
    }
};
