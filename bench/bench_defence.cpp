// The heaviest defence level at its peak: zone 5 level 18 with the structure fully built, its three
// turrets firing from their pools, the walls standing, 40 creatures alerted on the structure and
// the player, three allies at its foot, the bot firing the pistol, and the HUD's timer and
// structure bar updating. One simulated frame, the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessSession.h"
#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourLevelManager.h"
#include "core/DataManager.h"
#include "enemies/EnemyHealth.h"
#include "enemies/NPCCharacterAI.h"
#include "enemies/NpcManager.h"
#include "levels/DefenceStructure.h"
#include "levels/DefenceTurret.h"
#include "levels/LevelDefenceStructureChange.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameManager.h"
#include "session/GameplayGameManager.h"
#include "ui/menus/LoadingView.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"

using platform::PlayerPrefs;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kZone = 4;    // zone 5
constexpr int kLevel = 17;  // level 18: the last zone's creature defence level
constexpr int kCreatures = 40;
constexpr int kAllies = 3;

bool Loading(platform::World& world) {
    LoadingView* view =
        GlobalUIManager::_instance ? GlobalUIManager::_instance->GetView<LoadingView>() : nullptr;
    return world.GetSystem<platform::SceneManager>()->isLoading() || (view && view->IsActive());
}

LevelDefenceStructureChange* Level() {
    const GameplayGameManager* session = GameplayGameManager::_instance;
    return session && session->IsPlaying()
               ? dynamic_cast<LevelDefenceStructureChange*>(session->GetCurrentLevel())
               : nullptr;
}

// Every stage up and every turret on, as the structure stands near the end of the build.
void BuildEverything(DefenceStructure& structure) {
    for (const auto& layer : structure.structureLayers)
        if (layer) layer->SetActive(false);
    if (!structure.structureLayers.empty()) {
        platform::GameObject* top = structure.structureLayers.back().get();
        top->SetActive(true);
        top->transform()->SetLocalPosition({0, 0, 0});
    }
    for (const auto& turret : structure.defenceTurrets)
        if (turret) turret->gameObject()->SetActive(true);
}

// Keeps 40 creatures alive and on the structure; nothing dies and the level never ends.
void TopUp(LevelDefenceStructureChange& level) {
    Player* player = GameplayGameManager::_instance->_player.get();
    if (player->_playerHealth) player->_playerHealth->isPlayerImmune = true;
    level._defenceTower->isImmune = true;
    for (NPCCharacterAI* ally :
         level._defenceTower->gameObject()->GetComponentsInChildren<NPCCharacterAI>(true))
        if (ally->IsAlive()) ally->currentHealth = ally->maxHealth;  // they hold out too
    level.tempTimer = 0;
    BaseBehaviourLevel* creatures = level.baseBehaviourLevel.get();
    int alive = 0;
    for (const auto& creature : creatures->enemies) {
        if (!creature || !creature->enemyHealth || !creature->enemyHealth->isAlive) continue;
        ++alive;
        EnemyHealth& health = *creature->enemyHealth;
        health.health = 1e9f;
        health.currentHealth = 0.999e9f;
    }
    const int places = static_cast<int>(creatures->data.allClassEnemies.size());
    for (int next = 0; alive < kCreatures && places > 0; ++alive, ++next)
        creatures->GenerateEnemyForDefenceStructureLevel(next % places, level._defenceTower->transform());
}

int BulletsFlying(platform::World& world) {
    int n = 0;
    for (const auto& root : world.roots())
        for (auto* bullet : root->GetComponentsInChildren<Zintra::Weapon::Bullet>(false))
            n += bullet->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
}

void BM_DefenceLevelAtItsPeak(benchmark::State& state) {
    HeadlessSession session("bench_defence", true, 7);
    for (int i = 0; i < static_cast<int>(BehaviourAllClassEnemyType::none); ++i) {
        std::string key = BehaviourEnemy::kFirstTimeShownPrefix;
        key += EnumName(static_cast<BehaviourAllClassEnemyType>(i));
        PlayerPrefs::SetInt(key, 1);  // no introduction stops the timed frames
    }
    auto world = std::make_unique<platform::World>();
    platform::InstallEngineSystems(*world, session.options, false);
    world->GetSystem<platform::SceneManager>()->LoadScene("Startup");
    for (int i = 0; i < 600 && Loading(*world); ++i) world->Step(kFrame);
    DataManager::_instance->playerData.zone = kZone;
    DataManager::_instance->playerData.level = kLevel;
    // Three allies brought along, standing at the tower's foot.
    DataManager::_instance->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter)->count =
        kAllies;
    NpcManager::instance.NpcCountToUse(kAllies);
    GameManager::_instance->LoadGameplayScene();
    for (int i = 0; i < 600 && !Level(); ++i) world->Step(kFrame);
    LevelDefenceStructureChange* level = Level();
    if (!level || !level->_defenceTower || !level->baseBehaviourLevel) {
        state.SkipWithError("the defence level did not start");
        return;
    }
    BuildEverything(*level->_defenceTower);
    for (int i = 0; i < 600; ++i) {  // ten seconds: the creatures reach the walls and the turrets open up
        TopUp(*level);
        world->Step(kFrame);
    }
    double bullets = 0;
    int frames = 0;
    for (auto _ : state) {
        TopUp(*level);
        world->Step(kFrame);
        state.PauseTiming();
        bullets += BulletsFlying(*world);
        ++frames;
        state.ResumeTiming();
    }
    state.counters["creatures"] = level->baseBehaviourLevel->AliveEnemyCount();
    state.counters["allies"] = static_cast<double>(
        level->_defenceTower->gameObject()->GetComponentsInChildren<NPCCharacterAI>(false).size());
    state.counters["bullets"] = frames ? bullets / frames : 0;
    state.counters["components"] = static_cast<double>(world->ComponentCount());
    world.reset();
}
BENCHMARK(BM_DefenceLevelAtItsPeak)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
