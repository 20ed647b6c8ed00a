/*
 * Keeps the session state and the single reachable instance of the manager, and stores the record
 * of lost levels in PlayerPrefs. Starting and reviving both set GAMEPLAY, while failing and
 * completing a level both set NONE. None of the four checks the state before, so a repeated call
 * leaves the same result, and a revive works from the NONE that a failed level leaves behind.
 */
#include "core/GameplayGameManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/Minimap.h"
#include "platform/services/PlayerPrefs.h"

using platform::PlayerPrefs;

GameplayGameManager* GameplayGameManager::_instance = nullptr;

// Reads 0 when no loss has been stored yet.
int GameplayGameManager::LastLoseLevel() { return PlayerPrefs::GetInt("LastLoseLevel", 0); }
void GameplayGameManager::SetLastLoseLevel(int level) { PlayerPrefs::SetInt("LastLoseLevel", level); }
bool GameplayGameManager::IsPlayerLoseSameLevelTwice() {
    // The flag is stored as an int, and only exactly 1 reads as true; a missing key reads as
    // false.
    return PlayerPrefs::GetInt("IsPlayerLoseSameLevelTwice", 0) == 1;
}
void GameplayGameManager::SetIsPlayerLoseSameLevelTwice(bool value) {
    PlayerPrefs::SetInt("IsPlayerLoseSameLevelTwice", value ? 1 : 0);
}

void GameplayGameManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("gameState", gameState);
    v("gameplayType", gameplayType);
    v("minimap", minimap);
    v("contentPlayer", contentPlayer);
    v("maxPlayerInactiveTime", maxPlayerInactiveTime);
}

// The newest instance to wake takes over the pointer, even if another still holds it.
void GameplayGameManager::Awake() { _instance = this; }

void GameplayGameManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object. When a successor has already
    // woken, destroying the old one must not wipe the new one's registration.
    if (_instance == this) _instance = nullptr;
}

// The session's steps that reach the player, the level and the views are completed as those
// classes land; until then the state changes alone keep every caller consistent.
void GameplayGameManager::StartGame() { gameState = GameState::GAMEPLAY; }
void GameplayGameManager::LevelFail() { gameState = GameState::NONE; }
void GameplayGameManager::LevelComplete() { gameState = GameState::NONE; }
void GameplayGameManager::RevivePlayer() { gameState = GameState::GAMEPLAY; }
void GameplayGameManager::ReloadCurrentGun() {}
void GameplayGameManager::ChangePlayerGun() {}
void GameplayGameManager::SetCurrectLevel(BaseLevel* level) { currentLevel = platform::Ref<BaseLevel>(); (void)level; }
void GameplayGameManager::SetCurrectZone(ZoneDetails* zone) { currentZone = platform::Ref<ZoneDetails>(); (void)zone; }
BaseLevel* GameplayGameManager::GetCurrentLevel() const { return nullptr; }
void GameplayGameManager::SetMinimapData() {}
void GameplayGameManager::CheckForShowPlayerWarning() {}
void GameplayGameManager::Update() {}
