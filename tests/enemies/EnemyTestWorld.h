/*
 * Supplies the base fixture that enemy tests derive from. Its constructor registers component
 * types, adds the physics and navigation systems, and creates session, player and level, so a test
 * body starts with a running game state. The floor is not baked there: a test whose enemies must
 * walk calls Bake first, then spawns them from a template or through MakeEnemy. Player damage is
 * read back through PlayerHealthLeft, and kills through the level.
 */
#pragma once
// A small arena for enemy tests: a 40 x 40 navigation floor, physics, a session, a player with its
// health and a level, and a builder for simple enemies wired the way the templates wire them.
#include <memory>

#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyAttack.h"
#include "enemies/AIEnemyDetection.h"
#include "enemies/AIEnemyHealth.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyTypes.h"
#include "levels/BaseLevel.h"
#include "platform/assets/AssetDatabase.h"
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
#include "platform/physics/SphereCollider.h"
#include "platform/runner/EngineSetup.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"
#include "support/WorldTest.h"
#include "weapons/WeaponTypes.h"

namespace enemy_test {

using platform::Vector3;

// MakePlayer puts the player on this layer and MakeEnemy builds the enemy's _layerMask from it, so
// both sides change together.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kEnemyLayer = 9;

// With the defaults an enemy stops 1.2 units from its target, inside the 1.8 units that the attack
// sphere built in MakeEnemy reaches forward. A larger stoppingDistance can leave a melee enemy
// standing out of reach.
struct EnemyOptions {
    EnemyAttackType attack = EnemyAttackType::Melee;
    float detectRadius = 10;
    float stoppingDistance = 1.2f;
    float attackInterval = 1;
    float damage = 10;
    float health = 100;
    int killReward = 25;
    int fallbackProbability = 0;
    bool inLevel = true;
};

class EnemyTest : public zintra_test::WorldTest {
protected:
    EnemyTest() {
        // Template paths such as the bullet's in MakeEnemy are relative to this root.
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        // Component types are registered before a test instantiates its first template, so that
        // the templates can create them.
        platform::RegisterEngineTypes();
        RegisterEnemyTypes();
        RegisterWeaponTypes();  // the ammunition pickup the templates carry
        // Layer collision rules are static, so they are reset to keep one test's changes out of
        // the next.
        platform::Physics::ResetLayerCollisions();
        world->AddSystem<platform::PhysicsWorld>();
        nav = world->AddSystem<platform::NavMeshSystem>(platform::NavMeshSettings{}, &cache);
        session = world->CreateGameObject("Session")->AddComponent<GameplayGameManager>();
        session->gameState = GameState::GAMEPLAY;
        // Must follow the session's creation, because MakePlayer stores the new player in
        // session->_player.
        MakePlayer({0, 0, 0});
        level = world->CreateGameObject("Level")->AddComponent<BaseLevel>();
        level->gameplayType = GameplayType::Elimination;
    }
    // The time scale is static and outlives the world; a test that slows or stops time would
    // otherwise affect the next one.
    ~EnemyTest() override { platform::Time::timeScale = 1; }

    // The floor plus walls (solid colliders on layer 0 that the mesh goes around).
    void Bake(std::initializer_list<std::pair<Vector3, Vector3>> walls = {}) {
        platform::NavSourceList sources{platform::NavSource::Slab({0, 0, 0}, {40, 1, 40})};
        for (const auto& [center, size] : walls) {
            // The navigation source takes half extents while the collider takes the full size: a
            // wall of size (4, 2, 1) is passed here as (2, 1, 0.5).
            sources.push_back(platform::NavSource::AxisBox(center, size * 0.5f));
            auto* box = world->CreateGameObject("Wall")->AddComponent<platform::BoxCollider>();
            box->transform()->SetPosition(center);
            box->size = size;
        }
        // A fatal assertion leaves only this helper. The calling test goes on after a failed bake,
        // although it is already marked as failed.
        ASSERT_TRUE(nav->Bake(sources, "arena"));
    }

    void MakePlayer(const Vector3& at) {
        platform::GameObject* go = world->CreateGameObject("Player");
        go->SetTag("Player");
        go->SetLayer(kPlayerLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {0.8f, 2, 0.8f};
        // Centre 1 with height 2 spans y 0 to 2, so the object's position is at the player's feet.
        box->center = {0, 1, 0};
        playerHealth = go->AddComponent<PlayerHealth>();
        playerHealth->playerMaxHealth = 100;
        session->_player = go->AddComponent<Player>();
    }

    // Builds the enemy from bare components and fills in by hand the references a template would
    // hold. A reference missed here stays empty, so a new link between enemy parts has to be added
    // below as well.
    AIEnemy* MakeEnemy(const Vector3& at, const EnemyOptions& o = {}) {
        platform::GameObject* go = world->CreateGameObject("Enemy");
        go->SetTag("Enemy");
        go->SetLayer(kEnemyLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {0.8f, 1.6f, 0.8f};
        box->center = {0, 0.8f, 0};
        auto* agent = go->AddComponent<platform::NavMeshAgent>();
        agent->stoppingDistance = o.stoppingDistance;
        agent->speed = 3;
        auto* enemy = go->AddComponent<AIEnemy>();
        auto* detection = go->AddComponent<AIEnemyDetection>();
        auto* movement = go->AddComponent<AIEnemyMovement>();
        auto* health = go->AddComponent<AIEnemyHealth>();
        // The attack sits on a child object, so its trigger sphere moves and turns with the enemy
        // yet stays separate from the body's box.
        platform::GameObject* attackGo = world->CreateGameObject("Attack", go->transform());
        attackGo->transform()->SetLocalPosition({0, 0, 0});
        auto* reach = attackGo->AddComponent<platform::SphereCollider>();
        reach->isTrigger = true;
        reach->radius = 1;
        // Centred 0.8 ahead with radius 1, the sphere reaches from 0.2 behind the enemy to 1.8 in
        // front of it.
        reach->center = {0, 1, 0.8f};
        auto* attack = attackGo->AddComponent<AIEnemyAttack>();
        enemy->_agent = agent;
        enemy->_aiEnemyDetection = detection;
        enemy->_aiEnemyMovement = movement;
        enemy->_aiEnemyAttack = attack;
        enemy->_aiEnemyHealth = health;
        enemy->_layerMask = platform::LayerMask::GetMask({kPlayerLayer});
        // Layer 0 holds the walls made by Bake, so they count as obstacles for this enemy.
        enemy->obstacleLayerMask = platform::LayerMask::GetMask({0, 13});
        enemy->_EnemyAttackType = o.attack;
        enemy->killReward = o.killReward;
        enemy->fallbackProbability = o.fallbackProbability;
        // Points the four parts back at their enemy, the other half of the links set above.
        detection->_aiEnemy = movement->_aiEnemy = health->_aiEnemy = attack->_aiEnemy = enemy;
        detection->_detectRadius = o.detectRadius;
        movement->moveSpeed = 3;
        // Maximum and current health are set together, so the enemy has its full health as soon as
        // this returns.
        health->enemyMaxHealth = health->currentHealth = o.health;
        attack->attackInterval = o.attackInterval;
        attack->attackDamag = o.damage;
        attack->fireWaitTime = 0.2f;
        // Melee enemies are left without a bullet template.
        if (o.attack == EnemyAttackType::Range)
            attack->_enemyBulletPrefebs.Load("templates/enemies/EnemyBullet.json");
        // With inLevel false the enemy has no level and is missing from the level's list, for
        // tests of an enemy on its own.
        if (o.inLevel) {
            enemy->_baseLevel = level;
            level->_listEnemy.emplace_back(enemy);
        }
        return enemy;
    }

    float PlayerHealthLeft() const { return playerHealth->CurrentHealth(); }
    static Vector3 Pos(const platform::Component* c) { return c->transform()->position(); }

    platform::NavMeshCache cache;
    platform::NavMeshSystem* nav = nullptr;
    GameplayGameManager* session = nullptr;
    PlayerHealth* playerHealth = nullptr;
    BaseLevel* level = nullptr;
};

}  // namespace enemy_test
