/*
 * Turns a level's position tables into live structures and creatures, and keeps references to
 * them. Templates come from BehaviourLevelManager::Instance, which must be set before generation
 * starts. Each creature passes through SpawnEnemy, is given its targets and then joins the enemies
 * list, which the count, the extra target and the final stop all walk. An entry that can't be
 * built is logged and skipped, so the lists may be shorter than the tables and their indexes may
 * differ.
 */
#include "behaviour/BaseBehaviourLevel.h"

#include <string>
#include <utility>

#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/EnemyTaskHelpers.h"
#include "enemies/EnemyHealth.h"
#include "platform/assets/Instantiate.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
// A value without a listed name becomes "?", so the log lines always get a printable string.
const char* VariantName(BehaviourAllClassEnemyType type) {
    const char* name =
        platform::EnumTraits<BehaviourAllClassEnemyType>::Info().NameOf(static_cast<int>(type));
    return name ? name : "?";
}
}  // namespace

// Only the tables are visited; the structures and enemies lists are filled at run time.
void BaseBehaviourLevel::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("data", data);
}

void BaseBehaviourLevel::GenerateLevel() {
    GenerateStructures();
    GenerateAllClassEnemies();
}

void BaseBehaviourLevel::GenerateStructures() {
    BehaviourLevelManager* manager = BehaviourLevelManager::Instance;
    if (!manager) {
        platform::Log::Error("BaseBehaviourLevel : no BehaviourLevelManager in the scene; no structures");
        return;
    }
    for (const BehaviourStructurePosition& entry : data.structures) {
        const platform::TemplateRef* prefab = manager->GetStructurePrefab(entry.type);
        if (!prefab || !*prefab || !entry.transform) {
            platform::Log::Error("BaseBehaviourLevel : no structure template or position; skipped");
            continue;
        }
        // Structures get no parent, unlike creatures, which hang under their spawn point.
        structures.emplace_back(platform::Instantiate(*prefab, entry.transform->position(),
                                                      entry.transform->rotation(), nullptr));
    }
}

void BaseBehaviourLevel::GenerateAllClassEnemies() {
    for (const AllClassBehaviourEnemyPosition& entry : data.allClassEnemies) {
        BehaviourEnemy* enemy = SpawnEnemy(entry);
        if (!enemy) continue;
        enemy->AddAttackableTarget(EnemyTaskHelpers::PlayerTransform());
        enemies.emplace_back(enemy);
    }
}

// The index counts entries of the spawn table, not creatures already made: with 3 entries, 0 to 2
// spawn and 3 is logged and ignored. Repeating an index spawns another creature from the same
// entry.
void BaseBehaviourLevel::GenerateEnemyForDefenceStructureLevel(int index, platform::Transform* target) {
    if (index < 0 || index >= static_cast<int>(data.allClassEnemies.size())) {
        platform::Log::Error("BaseBehaviourLevel : no enemy entry ", index, "; nothing spawned");
        return;
    }
    BehaviourEnemy* enemy = SpawnEnemy(data.allClassEnemies[static_cast<std::size_t>(index)]);
    if (!enemy) return;
    enemy->isCallReceivedFromClass3 = true;
    // The tower first: it wins ties in the target scan.
    enemy->AddAttackableTarget(target);
    enemy->AddAttackableTarget(EnemyTaskHelpers::PlayerTransform());
    enemies.emplace_back(enemy);
}

// The caller must still add targets and append the result to enemies; until then the count and the
// stop don't see the creature.
BehaviourEnemy* BaseBehaviourLevel::SpawnEnemy(const AllClassBehaviourEnemyPosition& entry) {
    BehaviourLevelManager* manager = BehaviourLevelManager::Instance;
    const platform::TemplateRef* prefab =
        manager ? manager->GetAllClassBehaviourEnemyPrefab(entry.type) : nullptr;
    if (!prefab || !*prefab || !entry.transform) {
        platform::Log::Error("BaseBehaviourLevel : no template or spawn point for ", VariantName(entry.type),
                             "; skipped");
        return nullptr;
    }
    platform::Transform* point = entry.transform.get();
    platform::GameObject* body = platform::Instantiate(*prefab, point->position(), point->rotation(), point);
    auto* enemy = body->GetComponent<BehaviourEnemy>();
    if (!enemy) {
        platform::Log::Error("BaseBehaviourLevel : the template of ", VariantName(entry.type),
                             " has no BehaviourEnemy; skipped");
        return nullptr;
    }
    // Init runs before the caller adds targets or sets flags, and it links the health component
    // back to this creature.
    enemy->Init();
    return enemy;
}

// Empty references and creatures without a health component count as not alive. With five entries,
// one dead and one lacking health, the result is 3.
int BaseBehaviourLevel::AliveEnemyCount() const {
    int alive = 0;
    for (const auto& enemy : enemies)
        if (enemy && enemy->enemyHealth && enemy->enemyHealth->isAlive) ++alive;
    return alive;
}

// Adds to each creature's targets without replacing the ones it has. Creatures spawned afterwards
// don't receive this target.
void BaseBehaviourLevel::SetTarget(platform::Transform* target) {
    for (const auto& enemy : enemies)
        if (enemy) enemy->AddAttackableTarget(target);
}

// Stops decisions and movement but leaves health alone, so AliveEnemyCount gives the same number
// before and after.
void BaseBehaviourLevel::DeactivateAllEnemies() {
    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        if (enemy->behaviorTree) enemy->behaviorTree->SetEnabled(false);
        if (enemy->agent) enemy->agent->SetEnabled(false);
    }
}

void BaseBehaviourLevel::SetPositionGoRefName() {
    const platform::EnumInfo& info = platform::EnumTraits<BehaviourStructureType>::Info();
    int position = 0;
    for (const BehaviourStructurePosition& entry : data.structures) {
        // Counted before the transform check, so the number stays the entry's place in the table:
        // the third entry is "Structure - 3 - " plus its type even if the second has no transform.
        ++position;
        if (!entry.transform) continue;
        std::string name = "Structure - ";
        name += std::to_string(position);
        name += " - ";
        const char* type = info.NameOf(static_cast<int>(entry.type));
        name += type ? type : "?";
        entry.transform->gameObject()->name = std::move(name);
    }
}
