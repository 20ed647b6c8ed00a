/*
 * Reaches the player through the session singleton and gives null when the session or the player
 * is missing, so callers must test the result.
 */
#include "behaviour/EnemyTaskHelpers.h"

#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"

platform::Transform* EnemyTaskHelpers::PlayerTransform() {
    GameplayGameManager* session = GameplayGameManager::_instance;
    Player* player = session ? session->_player.get() : nullptr;
    return player ? player->transform() : nullptr;
}

PlayerHealth* EnemyTaskHelpers::GetPlayerHealth() {
    GameplayGameManager* session = GameplayGameManager::_instance;
    Player* player = session ? session->_player.get() : nullptr;
    if (!player) return nullptr;
    // Prefers the player's own reference and searches its components only when that is unset.
    return player->_playerHealth ? player->_playerHealth.get() : player->GetComponent<PlayerHealth>();
}
