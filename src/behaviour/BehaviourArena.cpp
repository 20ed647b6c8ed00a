/*
 * Sets up a playable session around one behaviour level without the campaign flow. Start bakes the
 * navigation mesh, fills in the session, gives the level to the manager and then generates the
 * creatures. WoundPackLeader works on the creatures that this generation made.
 */
#include "behaviour/BehaviourArena.h"

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourLevelManager.h"
#include "enemies/EnemyHealth.h"
#include "levels/BaseLevel.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshSystem.h"
#include "player/Player.h"
#include "session/GameplayGameManager.h"

void BehaviourArena::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("level", level);
    v("player", player);
    v("packLeaderIndex", packLeaderIndex);
}

void BehaviourArena::Start() {
    auto* nav = gameObject()->world()->GetSystem<platform::NavMeshSystem>();
    // Baked before any creature is spawned. A failure is only logged, and the rest of the setup
    // still runs.
    if (!nav || !nav->Bake(*gameObject(), "BehaviourArena"))
        platform::Log::Error("BehaviourArena : no navigation mesh; the creatures stay put");
    GameplayGameManager* session = GameplayGameManager::_instance;
    BaseBehaviourLevel* behaviour = level ? level->GetComponent<BaseBehaviourLevel>() : nullptr;
    if (!session || !behaviour || !BehaviourLevelManager::Instance) {
        platform::Log::Error("BehaviourArena : the scene needs a session, a behaviour level and the manager");
        return;
    }
    // Filled before GenerateLevel because creatures find the player, the current level and the
    // gameplay type through the session.
    session->_player = player;
    session->currentLevel = level;
    session->gameState = GameState::GAMEPLAY;
    session->gameplayType = level->gameplayType;
    level->baseBehaviourLevel = behaviour;
    BehaviourLevelManager::Instance->SetLevel(behaviour);
    behaviour->GenerateLevel();
}

// The index counts creatures actually spawned, so a skipped table entry shifts it. Before
// generation the list is empty and the call does nothing.
void BehaviourArena::WoundPackLeader() {
    BaseBehaviourLevel* behaviour = level ? level->GetComponent<BaseBehaviourLevel>() : nullptr;
    if (!behaviour || packLeaderIndex < 0 || packLeaderIndex >= static_cast<int>(behaviour->enemies.size()))
        return;
    BehaviourEnemy* leader = behaviour->enemies[static_cast<std::size_t>(packLeaderIndex)].get();
    if (leader && leader->enemyHealth) leader->enemyHealth->TakeDamage(DamageSource::Bullet, 10);
}
