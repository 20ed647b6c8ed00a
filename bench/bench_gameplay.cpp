// The playable game at its heaviest: one simulated frame of zone 5's heaviest simple-enemy level
// with 40 enemies chasing the player (and with 10 to 400, to see the cost grow), 300 bullets in
// flight and the HUD updating; the same frame of its heaviest creature level (level 20) with all its 40
// creatures awake and on the player (also as disks and rolls in zones 2 and 3, and as 40 bulls turning into
// bisons in zone 4); and the load of the gameplay scene up to the first frame of play (zone build and
// navigation-mesh bake included).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <glm/geometric.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/BullEnemy.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyHealth.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyHealth.h"
#include "enemies/EnemyManager.h"
#include "levels/BaseLevel.h"
#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/DataPaths.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/TestInputState.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/PlayerPrefs.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameManager.h"
#include "session/GameplayGameManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/LoadingView.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"

using platform::PlayerPrefs;
using Zintra::Weapon::Bullet;
using Zintra::Weapon::BulletPool;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kZone = 4;          // zone 5
constexpr int kLevel = 19;        // level 20: 40 creatures
constexpr int kSimpleLevel = 18;  // level 19: the zone's heaviest simple-enemy level
constexpr int kChasers = 40;
constexpr int kBullets = 300;
constexpr int kShotsPerFrame = 12;  // all guns of a heavy fight together; keeps kBullets flying

// A headless game as the runner builds it, past the start-up scene, in a throw-away data folder.
class Game {
public:
    // The bot moves, aims and fires as a player would.
    explicit Game(int level = kLevel) : session_("bench_gameplay", true, 7) {
        // Every creature met before: no introduction stops the timed frames.
        for (int i = 0; i < static_cast<int>(BehaviourAllClassEnemyType::none); ++i) {
            std::string key = BehaviourEnemy::kFirstTimeShownPrefix;
            key += EnumName(static_cast<BehaviourAllClassEnemyType>(i));
            PlayerPrefs::SetInt(key, 1);
        }
        world = std::make_unique<platform::World>();
        platform::InstallEngineSystems(*world, session_.options, false);
        scenes().LoadScene("Startup");
        RunUntilLoaded();
        DataManager::_instance->playerData.zone = kZone;
        DataManager::_instance->playerData.level = level;
    }
    ~Game() { world.reset(); }

    platform::SceneManager& scenes() { return *world->GetSystem<platform::SceneManager>(); }
    bool Loading() {
        LoadingView* view =
            GlobalUIManager::_instance ? GlobalUIManager::_instance->GetView<LoadingView>() : nullptr;
        return scenes().isLoading() || (view && view->IsActive());
    }
    void RunUntilLoaded() {
        for (int i = 0; i < 600 && Loading(); ++i) world->Step(kFrame);
    }
    static bool Playing() {
        const GameplayGameManager* session = GameplayGameManager::_instance;
        return session && session->gameState == GameState::GAMEPLAY && session->GetCurrentLevel();
    }
    // Frames from the load call to the first frame of play; returns the wall time in seconds.
    double LoadGameplay() {
        const auto start = std::chrono::steady_clock::now();
        GameManager::_instance->LoadGameplayScene();
        for (int i = 0; i < 600 && !Playing(); ++i) world->Step(kFrame);
        world->Step(kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Loads the level and says whether it started (with `creatures`, as a creature level); a
    // benchmark whose level did not start is skipped with the reason.
    bool Start(benchmark::State& state, bool creatures = false) {
        LoadGameplay();
        const bool started = Playing() && (!creatures || (BehaviourLevelManager::Instance &&
                                                          BehaviourLevelManager::Instance->currentLevel));
        if (!started)
            state.SkipWithError(creatures ? "the creature level did not start"
                                          : "the gameplay scene did not start");
        return started;
    }

    HeadlessSession session_;  // built before the world, ended after it
    std::unique_ptr<platform::World> world;

private:
};

// Keeps 40 living enemies on the player and 300 bullets flying around it.
class Battle {
public:
    explicit Battle(Game& game, int chasers = kChasers) : game_(game), chasers_(chasers) {
        auto* pool = game.world->CreateGameObject("BenchBulletPool")->AddComponent<BulletPool>();
        pool->_prefebs = AnyBulletTemplate();
        pool->ammountToPool = kBullets;
        pool->Init();
        pool_ = pool;
    }

    void TopUp() {
        Player* player = GameplayGameManager::_instance->_player.get();
        platform::Transform* target = player->gameObject()->transform();
        if (player->_playerHealth) player->_playerHealth->isPlayerImmune = true;
        BaseLevel* level = GameplayGameManager::_instance->GetCurrentLevel();
        int alive = 0;
        for (const auto& enemy : level->_listEnemy) {
            if (!enemy || !enemy->IsAlive()) continue;
            ++alive;
            if (enemy->_aiEnemyHealth) enemy->_aiEnemyHealth->currentHealth = 1e9f;  // no one dies
            if (enemy->_aiEnemyMovement) enemy->_aiEnemyMovement->SetPlayerTarget(target);
        }
        const auto& kinds = EnemyManager::_instance->listEnemyPrefeb;
        for (; alive < chasers_ && !kinds.empty(); ++alive) {
            const float angle = platform::Random::Range(0.0f, 6.2831f);
            const platform::Vector3 at =
                target->position() + platform::Vector3(std::cos(angle), 0, std::sin(angle)) * 12.0f;
            platform::GameObject* body =
                platform::Instantiate(kinds[static_cast<std::size_t>(spawned_++) % kinds.size()], at,
                                      platform::Quaternion(1, 0, 0, 0));
            if (auto* enemy = body->GetComponent<AIEnemy>()) {
                enemy->_baseLevel = level;
                level->_listEnemy.push_back(enemy);
            }
        }
        int shots = 0;
        for (const auto& bullet : pool_->_listObjects)
            if (shots < kShotsPerFrame && bullet && !bullet->gameObject()->activeSelf()) {
                Launch(*bullet, target->position());
                ++shots;
            }
    }
    // Bullets in flight, summed over the timed frames.
    void Count() {
        flyingSum_ += Flying();
        ++frames_;
    }
    double MeanFlying() const { return frames_ ? flyingSum_ / frames_ : 0; }

    int Chasing() const {
        int n = 0;
        for (const auto& enemy : GameplayGameManager::_instance->GetCurrentLevel()->_listEnemy)
            if (enemy && enemy->IsAlive() && enemy->_aiEnemyMovement &&
                enemy->_aiEnemyMovement->IsEnemyChasingPlayer())
                ++n;
        return n;
    }
    int Flying() const {
        int n = 0;
        for (const auto& bullet : pool_->_listObjects)
            n += bullet && bullet->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

private:
    platform::TemplateRef AnyBulletTemplate() const {
        for (const auto& root : game_.world->roots())
            for (BulletPool* p : root->GetComponentsInChildren<BulletPool>(true))
                if (p->_prefebs) return p->_prefebs;
        return {};
    }
    // Rounds crossing the arena around the fight in every direction (the crowd on the player would
    // stop any round fired from the player at once); harmless so no one dies.
    void Launch(Bullet& bullet, const platform::Vector3& around) {
        platform::GameObject* go = bullet.gameObject();
        bullet.isBulletHit = false;
        bullet.damage = 0;
        bullet.moveSpeed = 20;
        bullet.bulletDisableTime = 1.5f;
        go->transform()->SetParent(nullptr, true);
        const float yaw = platform::Random::Range(-180.0f, 180.0f);
        const platform::Quaternion facing = platform::math::Euler(platform::Vector3(0, yaw, 0));
        const float angle = platform::Random::Range(0.0f, 6.2831f);
        const float distance = platform::Random::Range(3.0f, 15.0f);
        const platform::Vector3 muzzle =
            around + platform::Vector3(std::cos(angle) * distance, 1, std::sin(angle) * distance);
        go->transform()->SetPositionAndRotation(muzzle, facing);
        go->SetActive(true);
    }

    Game& game_;
    int chasers_;
    platform::Ref<BulletPool> pool_;
    int spawned_ = 0;
    double flyingSum_ = 0;
    int frames_ = 0;
};

void BM_GameplayFrameHeaviestLevel(benchmark::State& state) {
    Game game(kSimpleLevel);
    if (!game.Start(state)) return;
    Battle battle(game);
    for (int i = 0; i < 180; ++i) {  // the spawned enemies close in, the volley builds up
        battle.TopUp();
        game.world->Step(kFrame);
    }
    for (auto _ : state) {
        battle.TopUp();
        game.world->Step(kFrame);
        state.PauseTiming();
        battle.Count();
        state.ResumeTiming();
    }
    state.counters["chasing"] = battle.Chasing();
    state.counters["bullets"] = battle.MeanFlying();
    state.counters["components"] = static_cast<double>(game.world->ComponentCount());
}
BENCHMARK(BM_GameplayFrameHeaviestLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same fight with N enemies on the player: the frame's cost should grow with N, not with the
// pairs of enemies packed round the player.
void BM_GameplayFrameCrowd(benchmark::State& state) {
    Game game(kSimpleLevel);
    if (!game.Start(state)) return;
    Battle battle(game, static_cast<int>(state.range(0)));
    for (int i = 0; i < 300; ++i) {  // five seconds: the crowd closes in and packs round the player
        battle.TopUp();
        game.world->Step(kFrame);
    }
    for (auto _ : state) {
        battle.TopUp();
        game.world->Step(kFrame);
        state.PauseTiming();
        battle.Count();
        state.ResumeTiming();
    }
    state.counters["chasing"] = battle.Chasing();
    state.counters["bullets"] = battle.MeanFlying();
}
BENCHMARK(BM_GameplayFrameCrowd)
    ->Arg(10)
    ->Arg(40)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Keeps the creature level's 40 creatures alive, awake and hunting the player; a bomber that blew
// itself up is replaced by a fresh, alerted one of the same place.
class CreatureBattle {
public:
    void TopUp() {
        Player* player = GameplayGameManager::_instance->_player.get();
        if (player->_playerHealth) player->_playerHealth->isPlayerImmune = true;
        BaseBehaviourLevel* level = BehaviourLevelManager::Instance->currentLevel.get();
        int alive = 0;
        for (const auto& creature : level->enemies) {
            if (!creature || !creature->enemyHealth || !creature->enemyHealth->isAlive) continue;
            ++alive;
            EnemyHealth& health = *creature->enemyHealth;
            if (health.health < 1e8f) {
                health.health = 1e9f;  // no one dies; just below full, so each is hurt and awake
                health.currentHealth = 0.999e9f;
            }
        }
        const int places = static_cast<int>(level->data.allClassEnemies.size());
        for (; alive < kChasers && places > 0; ++alive)
            level->GenerateEnemyForDefenceStructureLevel(respawned_++ % places, player->transform());
    }
    static int Creatures() {
        const BaseBehaviourLevel* level = BehaviourLevelManager::Instance->currentLevel.get();
        int n = 0;
        for (const auto& creature : level->enemies)
            n += creature && creature->enemyHealth && creature->enemyHealth->isAlive ? 1 : 0;
        return n;
    }
    // Within 15 m of the player: the fight around it.
    static int Close() {
        const platform::Vector3 at = GameplayGameManager::_instance->_player->transform()->position();
        int n = 0;
        for (const auto& creature : BehaviourLevelManager::Instance->currentLevel->enemies)
            if (creature && creature->enemyHealth && creature->enemyHealth->isAlive &&
                glm::distance(creature->transform()->position(), at) < 15)
                ++n;
        return n;
    }

private:
    int respawned_ = 0;
};

void BM_GameplayFrameHeaviestCreatureLevel(benchmark::State& state) {
    Game game(kLevel);
    if (!game.Start(state, true)) return;
    CreatureBattle battle;
    for (int i = 0; i < 600; ++i) {  // ten seconds: the woken creatures come for the player
        battle.TopUp();
        game.world->Step(kFrame);
    }
    for (auto _ : state) {
        battle.TopUp();
        game.world->Step(kFrame);
    }
    state.counters["creatures"] = CreatureBattle::Creatures();
    state.counters["close"] = CreatureBattle::Close();
    state.counters["components"] = static_cast<double>(game.world->ComponentCount());
}
BENCHMARK(BM_GameplayFrameHeaviestCreatureLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Ten seconds of the fight, `prepare` before each frame, then the timed frames.
template <class Prepare> void FightFrames(Game& game, benchmark::State& state, const Prepare& prepare) {
    for (int i = 0; i < 600; ++i) {
        prepare();
        game.world->Step(kFrame);
    }
    for (auto _ : state) {
        prepare();
        game.world->Step(kFrame);
    }
}

// The heaviest levels of the horrors (zone 3) and the serpents (zone 2), every creature awake and
// hurt below its tier's threshold, so the upper tiers roll at the player as disks and rolls.
void BM_GameplayFrameRollingAttackLevel(benchmark::State& state) {
    Game game(kLevel);
    DataManager::_instance->playerData.zone = static_cast<int>(state.range(0));
    if (!game.Start(state, true)) return;
    CreatureBattle battle;
    const auto hurt = [&battle] {
        battle.TopUp();
        for (const auto& creature : BehaviourLevelManager::Instance->currentLevel->enemies)
            if (creature && creature->enemyHealth && creature->enemyHealth->isAlive &&
                creature->enemyHealth->currentHealth > 0.45f * creature->enemyHealth->health)
                creature->enemyHealth->currentHealth = 0.4f * creature->enemyHealth->health;
    };
    FightFrames(game, state, hurt);
    state.counters["creatures"] = CreatureBattle::Creatures();
    state.counters["close"] = CreatureBattle::Close();
}
BENCHMARK(BM_GameplayFrameRollingAttackLevel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Zone 5's heaviest level with its gunners firing: every creature awake and hurt, the humanoids
// spread evenly over the open, roll and cover attacks by their health, their rounds in the air.
void BM_GameplayFrameGunnerLevel(benchmark::State& state) {
    Game game(kLevel);
    if (!game.Start(state, true)) return;
    CreatureBattle battle;
    const float shares[] = {0.95f, 0.6f, 0.3f};  // open, roll, cover with the template's thresholds
    const auto hurt = [&battle, &shares] {
        battle.TopUp();
        int gunner = 0;
        for (const auto& creature : BehaviourLevelManager::Instance->currentLevel->enemies) {
            if (!creature || creature->allClassEnemyType != BehaviourAllClassEnemyType::Humanoid ||
                !creature->enemyHealth || !creature->enemyHealth->isAlive)
                continue;
            EnemyHealth& health = *creature->enemyHealth;
            health.currentHealth = shares[gunner++ % 3] * health.health;
        }
    };
    for (int i = 0; i < 600; ++i) {
        hurt();
        game.world->Step(kFrame);
    }
    for (auto _ : state) {
        hurt();
        game.world->Step(kFrame);
    }
    int gunners = 0;
    int firingOrRolling = 0;  // of the gunners, those in a shooting or roll clip at the end
    for (const auto& creature : BehaviourLevelManager::Instance->currentLevel->enemies) {
        if (!creature || creature->allClassEnemyType != BehaviourAllClassEnemyType::Humanoid ||
            !creature->anim)
            continue;
        ++gunners;
        const std::string clip(creature->anim->GetCurrentAnimatorStateInfo(0).name);
        firingOrRolling += clip == "Shooting" || clip == "GGWP" || clip.ends_with("Roll");
    }
    state.counters["creatures"] = CreatureBattle::Creatures();
    state.counters["close"] = CreatureBattle::Close();
    state.counters["gunners"] = gunners;
    state.counters["firingOrRolling"] = firingOrRolling;
}
BENCHMARK(BM_GameplayFrameGunnerLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Zone 5's last rescue level with every hostage found and following the player, shielded so the
// level goes on, while its creatures, awake and kept alive, hunt the player and the hostages.
void BM_GameplayFrameRescueLevel(benchmark::State& state) {
    constexpr int kRescueLevel = 15;  // level 16
    Game game(kRescueLevel);
    game.LoadGameplay();
    auto* level = dynamic_cast<LevelRescue*>(GameplayGameManager::_instance->GetCurrentLevel());
    if (!Game::Playing() || !level || !BehaviourLevelManager::Instance->currentLevel) {
        state.SkipWithError("the rescue level did not start");
        return;
    }
    Player* player = GameplayGameManager::_instance->_player.get();
    CreatureBattle battle;
    const auto step = [&] {
        battle.TopUp();
        for (const auto& hostage : level->_rescueObject) {
            if (!hostage) continue;
            hostage->isImmune = true;
            if (!hostage->isPlayerDetect) hostage->transform()->SetPosition(player->transform()->position());
        }
        game.world->Step(kFrame);
    };
    for (int i = 0; i < 600; ++i) step();
    for (auto _ : state) step();
    state.counters["creatures"] = CreatureBattle::Creatures();
    state.counters["close"] = CreatureBattle::Close();
}
BENCHMARK(BM_GameplayFrameRescueLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Zone 4's level 20 with 40 upper-tier bulls on the player instead of its mixed roster, each hurt
// below its bison threshold: they raise the alarm and turn into bisons, then gesture, charge and
// gore over and over.
void BM_GameplayFrameBullLevel(benchmark::State& state) {
    Game game(kLevel);
    DataManager::_instance->playerData.zone = 3;
    if (!game.Start(state, true)) return;
    BaseBehaviourLevel* level = BehaviourLevelManager::Instance->currentLevel.get();
    for (std::size_t i = 0; i < level->data.allClassEnemies.size(); ++i)
        level->data.allClassEnemies[i].type =
            i % 2 ? BehaviourAllClassEnemyType::Bull3 : BehaviourAllClassEnemyType::Bull2;
    for (const auto& creature : level->enemies) {  // the laid-out roster leaves; bulls take its places
        if (!creature || dynamic_cast<BullEnemy*>(creature.get())) continue;
        creature->enemyHealth->isAlive = false;
        creature->gameObject()->SetActive(false);
    }
    platform::Transform* player = GameplayGameManager::_instance->_player->transform();
    const platform::Vector3 start = player->position();
    CreatureBattle battle;
    int bisons = 0;
    const auto hurt = [&battle, &bisons, level, player, start] {
        battle.TopUp();
        // Forty bisons round one player that cannot die climb it onto their backs and over the
        // zone's edge; it is put back on the ground to keep the fight round it.
        if (std::abs(player->position().y - start.y) > 1) player->SetPosition(start);
        bisons = 0;
        for (const auto& creature : level->enemies) {
            auto* bull = dynamic_cast<BullEnemy*>(creature.get());
            if (!bull || !bull->enemyHealth->isAlive) continue;
            EnemyHealth& health = *bull->enemyHealth;
            if (health.currentHealth > 0.25f * health.health) health.currentHealth = 0.2f * health.health;
            bisons += bull->goBison && bull->goBison->activeSelf() ? 1 : 0;
        }
    };
    FightFrames(game, state, hurt);  // the warm-up sees the bulls wake, raise the alarm and convert
    state.counters["creatures"] = CreatureBattle::Creatures();
    state.counters["bisons"] = bisons;
    state.counters["close"] = CreatureBattle::Close();
}
BENCHMARK(BM_GameplayFrameBullLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The first load of a fresh game: templates read, music made, the zone's mesh baked.
// A frame of zone 1's second level with the health-bar tutorial's overlay up (1) or already seen
// (0): what the ring, the hand and the typed message following the HUD cost a frame of play.
void BM_GameplayFrameTutorialOverlay(benchmark::State& state) {
    const bool showing = state.range(0) == 1;
    Game game(1);
    DataManager::_instance->playerData.zone = 0;
    PlayerPrefs::SetInt("GameplayHealthBar", showing ? 1 : 0);
    if (!game.Start(state)) return;
    for (int i = 0; i < 150; ++i) game.world->Step(kFrame);  // past the step's wait and its typing
    if (TutorialManager::Running() != showing) {
        state.SkipWithError(showing ? "the tutorial did not start" : "a tutorial started");
        return;
    }
    for (auto _ : state) game.world->Step(kFrame);
}
BENCHMARK(BM_GameplayFrameTutorialOverlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadGameplaySceneFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        platform::NavMeshCache::Shared().Clear();
        state.ResumeTiming();
        state.SetIterationTime(game->LoadGameplay());
        if (!Game::Playing()) state.SkipWithError("the gameplay scene did not start");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadGameplaySceneFirstTime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Each later load: the same work with everything read once already, the mesh still baked anew.
void BM_LoadGameplaySceneToFirstFrame(benchmark::State& state) {
    Game game;
    game.LoadGameplay();
    for (auto _ : state) {
        GameManager::_instance->LoadMainScene();  // back to the menu, untimed
        game.RunUntilLoaded();
        DataManager::_instance->playerData.zone = kZone;
        DataManager::_instance->playerData.level = kLevel;
        platform::NavMeshCache::Shared().Clear();  // every load bakes its mesh, as the first one does
        state.SetIterationTime(game.LoadGameplay());
        if (!Game::Playing()) {
            state.SkipWithError("the gameplay scene did not start");
            return;
        }
    }
}
BENCHMARK(BM_LoadGameplaySceneToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
