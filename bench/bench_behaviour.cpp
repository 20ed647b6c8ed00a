// One frame of 300 behaviour-tree creatures in a fight: their trees with the real tasks, the sight
// and scan rays, their navigation agents in one crowd, animators and physics. A third strike on
// foot, a third hop in and somersault, a third are class-2 brutes; those near the player fight it,
// the far ones idle and scan. The player cannot die, so the fight goes on for as long as it runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "HeadlessSession.h"
#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourLevelManager.h"
#include "enemies/EnemyHealth.h"
#include "levels/LevelElimination.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kCreatures = 300;

class Arena {
public:
    Arena() : session_("bench_behaviour", false, 11) {
        world = std::make_unique<platform::World>();
        world->AddSystem<platform::PhysicsWorld>();
        world->AddSystem<platform::AnimatorSystem>();
        auto* nav = world->AddSystem<platform::NavMeshSystem>(platform::NavMeshSettings{}, &cache_);
        nav->Bake(platform::NavSourceList{platform::NavSource::Slab({0, 0, 0}, {160, 1, 160})},
                  "bench-arena");
        auto* gameplay = world->CreateGameObject("Session")->AddComponent<GameplayGameManager>();
        gameplay->gameState = GameState::GAMEPLAY;
        gameplay->gameplayType = GameplayType::Elimination;
        MakePlayer(*gameplay);
        platform::Instantiate(platform::TemplateRef("templates/behaviour/BehaviourLevelManager.json"));
        platform::GameObject* levelGo = world->CreateGameObject("Level");
        auto* level = levelGo->AddComponent<LevelElimination>();
        auto* behaviour = levelGo->AddComponent<BaseBehaviourLevel>();
        gameplay->currentLevel = level;
        level->baseBehaviourLevel = behaviour;
        BehaviourLevelManager::Instance->SetLevel(behaviour);
        Spawn(*behaviour);
        behaviour->GenerateAllClassEnemies();
        creatures = &behaviour->enemies;
    }
    ~Arena() { world.reset(); }

    std::unique_ptr<platform::World> world;
    const std::vector<platform::Ref<BehaviourEnemy>>* creatures = nullptr;

private:
    void MakePlayer(GameplayGameManager& gameplay) {
        platform::GameObject* go = world->CreateGameObject("Player");
        go->SetTag("Player");
        go->SetLayer(8);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {0.8f, 2, 0.8f};
        box->center = {0, 1, 0};
        auto* health = go->AddComponent<PlayerHealth>();
        health->playerMaxHealth = 1e9f;
        auto* player = go->AddComponent<Player>();
        player->_playerHealth = health;
        gameplay._player = player;
    }

    // Rings of spawn points around the player, 2.5 units apart, the kinds taking turns.
    void Spawn(BaseBehaviourLevel& level) {
        const BehaviourAllClassEnemyType kinds[] = {BehaviourAllClassEnemyType::Garoo,
                                                    BehaviourAllClassEnemyType::Garoo_Jump,
                                                    BehaviourAllClassEnemyType::Horror1};
        int made = 0;
        for (float radius = 6; made < kCreatures; radius += 2.5f) {
            const int around = static_cast<int>(2 * 3.14159f * radius / 2.5f);
            for (int i = 0; i < around && made < kCreatures; ++i, ++made) {
                const float angle = 2 * 3.14159f * static_cast<float>(i) / static_cast<float>(around);
                platform::GameObject* point = world->CreateGameObject("Spawn");
                point->transform()->SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
                level.data.allClassEnemies.push_back({kinds[made % 3], point->transform()});
            }
        }
    }

    HeadlessSession session_;  // built before the world, ended after it
    platform::NavMeshCache cache_;
};

// state.range(0): 1 when every creature is hurt first, so all 300 chase and fight (and the hurt
// class-3 ones call their packs every tick); 0 leaves most of them idle, scanning.
void BM_Frame300Creatures(benchmark::State& state) {
    Arena arena;
    if (state.range(0))
        for (const auto& c : *arena.creatures) c->enemyHealth->TakeDamage(DamageSource::Bullet, 1);
    // Two seconds in: the near ones have woken and called the rest of their packs.
    for (int i = 0; i < 120; ++i) arena.world->Step(kFrame);
    for (auto _ : state) arena.world->Step(kFrame);
    int alive = 0, moving = 0;
    for (const auto& c : *arena.creatures) {
        if (!c || !c->enemyHealth->isAlive) continue;
        ++alive;
        if (c->agent && glm::length(c->agent->velocity()) > 0.1f) ++moving;
    }
    state.counters["alive"] = alive;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_Frame300Creatures)
    ->ArgName("allFighting")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
