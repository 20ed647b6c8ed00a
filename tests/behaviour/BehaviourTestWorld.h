#pragma once
// A small arena for the behaviour-tree creatures: a 60 x 60 navigation floor, physics, a session
// with its player, an elimination level with its behaviour level and the manager, and a builder
// for class-1/2/3 creatures wired as their templates wire them.
#include <memory>
#include <string>

#include "GameTypes.h"
#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/Class1BehaviourEnemy.h"
#include "behaviour/Class2BehaviourEnemy.h"
#include "behaviour/Class3BehaviourEnemy.h"
#include "enemies/EnemyHealth.h"
#include "enemies/EnemySfx.h"
#include "levels/LevelElimination.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/TreeAsset.h"
#include "platform/bt/TreeRunner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runner/EngineSetup.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"
#include "support/GameWorldTest.h"

namespace behaviour_test {

using platform::TaskStatus;
using platform::Vector3;

inline constexpr int kPlayerLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kWallLayer = 13;

class BehaviourTest : public zintra_test::GameWorldTest {
protected:
    BehaviourTest() {
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        platform::Physics::ResetLayerCollisions();
        platform::Random::Seed(5);  // the changes of position pick their spots at random
        world->AddSystem<platform::PhysicsWorld>();
        world->AddSystem<platform::AnimatorSystem>();
        nav = world->AddSystem<platform::NavMeshSystem>(platform::NavMeshSettings{}, &cache);
        session = world->CreateGameObject("Session")->AddComponent<GameplayGameManager>();
        session->gameState = GameState::GAMEPLAY;
        session->gameplayType = GameplayType::Elimination;
        MakePlayer({0, 0, 0});
        manager = world->CreateGameObject("BehaviourLevelManager")->AddComponent<BehaviourLevelManager>();
        platform::GameObject* levelGo = world->CreateGameObject("Level");
        level = levelGo->AddComponent<LevelElimination>();
        behaviourLevel = levelGo->AddComponent<BaseBehaviourLevel>();
        level->baseBehaviourLevel = behaviourLevel;
        session->currentLevel = level;
        manager->SetLevel(behaviourLevel);
    }
    ~BehaviourTest() override {
        runners.clear();
        platform::Time::timeScale = 1;
    }

    // The floor plus walls on the obstacle layer, which the mesh goes around.
    void Bake(std::initializer_list<std::pair<Vector3, Vector3>> walls = {}) {
        platform::NavSourceList sources{platform::NavSource::Slab({0, 0, 0}, {60, 1, 60})};
        for (const auto& [center, size] : walls) {
            sources.push_back(platform::NavSource::AxisBox(center, size * 0.5f));
            platform::GameObject* wall = world->CreateGameObject("Wall");
            wall->SetLayer(kWallLayer);
            auto* box = wall->AddComponent<platform::BoxCollider>();
            box->transform()->SetPosition(center);
            box->size = size;
        }
        ASSERT_TRUE(nav->Bake(sources, "arena"));
    }

    void MakePlayer(const Vector3& at) {
        platform::GameObject* go = world->CreateGameObject("Player");
        go->SetTag("Player");
        go->SetLayer(kPlayerLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {0.8f, 2, 0.8f};
        box->center = {0, 1, 0};
        // It moves as the real one's controller does, so volumes switched on beside it report it.
        auto* body = go->AddComponent<platform::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        playerHealth = go->AddComponent<PlayerHealth>();
        playerHealth->playerMaxHealth = 100;
        player = go->AddComponent<Player>();
        player->_playerHealth = playerHealth;
        session->_player = player;
    }

    // A creature of class T at `at`, alive, in the level and with the player as its target. With
    // `treePath` it runs that tree asset itself.
    template <class T> T* MakeCreature(const Vector3& at, const std::string& treePath = "") {
        platform::GameObject* go = world->CreateGameObject("Creature");
        go->SetTag("Enemy");
        go->SetLayer(kEnemyLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {0.8f, 1.6f, 0.8f};
        box->center = {0, 0.8f, 0};
        auto* agent = go->AddComponent<platform::NavMeshAgent>();
        agent->stoppingDistance = 1.5f;
        agent->speed = 3;
        world->CreateGameObject("Body", go->transform());  // the poses move the body, not the agent
        auto* anim = go->AddComponent<platform::Animator>();
        anim->controller.Load("animators/BehaviourCreature.json");
        auto* tree = go->AddComponent<platform::BehaviourTree>();
        platform::GameObject* bar = world->CreateGameObject("HealthBar", go->transform());
        auto* health = bar->AddComponent<EnemyHealth>();
        auto* enemy = go->AddComponent<T>();
        enemy->behaviorTree = tree;
        enemy->anim = anim;
        enemy->agent = agent;
        enemy->enemyHealth = health;
        enemy->sfx = go->AddComponent<EnemySfx>();
        enemy->targetLayerMask = platform::LayerMask::GetMask({kPlayerLayer});
        enemy->obstacleLayerMask = platform::LayerMask::GetMask({kWallLayer});
        enemy->health = 100;
        enemy->killReward = 20;
        enemy->Init();
        enemy->AddAttackableTarget(player->transform());
        behaviourLevel->enemies.emplace_back(enemy);
        if (!treePath.empty()) tree->SetTree(treePath);
        return enemy;
    }

    // A tree of the given text run by hand on the creature's object (the creature's own tree
    // component stays empty), so a test can read its root's result each tick.
    platform::TreeRunner* Run(BehaviourEnemy* enemy, const std::string& text) {
        runners.push_back(std::make_unique<platform::TreeRunner>(
            platform::TreeAsset::Compile("trees/Test.json", text), enemy->behaviorTree->variables(),
            enemy->behaviorTree.get()));
        return runners.back().get();
    }
    // A tree of one task, with its fields.
    platform::TreeRunner* RunTask(BehaviourEnemy* enemy, const std::string& type,
                                  const std::string& fields = "") {
        std::string text = R"({"root": {"type": ")";
        text += type;
        text += '"';
        if (!fields.empty()) {
            text += ", ";
            text += fields;
        }
        text += "}}";
        return Run(enemy, text);
    }
    // One frame: the hand-run tree ticks, then the world steps.
    TaskStatus Tick(platform::TreeRunner* runner) {
        const TaskStatus status = runner->Tick(static_cast<float>(kFrame));
        world->Step(kFrame);
        return status;
    }
    TaskStatus TickFor(platform::TreeRunner* runner, double seconds) {
        TaskStatus status = TaskStatus::Running;
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) status = Tick(runner);
        return status;
    }

    static void Hurt(BehaviourEnemy* enemy, float damage = 10) {
        enemy->enemyHealth->TakeDamage(DamageSource::Bullet, damage);
    }
    static Vector3 Pos(const platform::Component* c) { return c->transform()->position(); }

    platform::NavMeshCache cache;
    platform::NavMeshSystem* nav = nullptr;
    GameplayGameManager* session = nullptr;
    Player* player = nullptr;
    PlayerHealth* playerHealth = nullptr;
    BehaviourLevelManager* manager = nullptr;
    LevelElimination* level = nullptr;
    BaseBehaviourLevel* behaviourLevel = nullptr;
    std::vector<std::unique_ptr<platform::TreeRunner>> runners;
};

}  // namespace behaviour_test
