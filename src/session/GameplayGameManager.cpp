/*
 * StartGame creates the player, sets its health and raises the game-start event, during which
 * LevelManager builds the zone and level and hands them back through the two setters. Camera and
 * minimap are set up after that event because the map is captured from the zone it built.
 * gameState is the gate for the rest: the idle check runs only in GAMEPLAY, both endings set NONE,
 * and a revive sets GAMEPLAY again. Endings and revives finish by telling the current level, once
 * the state and the map are settled.
 */
#include "session/GameplayGameManager.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "levels/BaseLevel.h"
#include "levels/ZoneDetails.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Time.h"
#include "platform/render/Minimap.h"
#include "platform/services/PlayerPrefs.h"
#include "player/BaseInput.h"
#include "player/CameraManager.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/PlayerAnimationHandler.h"
#include "player/PlayerHealth.h"
#include "session/GameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/gameplay/WeaponWheelView.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponFireable.h"

using platform::Log;
using platform::PlayerPrefs;

GameplayGameManager* GameplayGameManager::_instance = nullptr;

namespace {
constexpr const char* kReviving = "Reviving";

// Without a popup view the text is dropped silently, so nothing may depend on the player having
// seen it.
void ShowMessage(const std::string& text, float seconds) {
    if (auto* popup = GlobalUIManager::Find<MessagePopupView>()) popup->ShowView(text, seconds);
}
}  // namespace

int GameplayGameManager::LastLoseLevel() {
    return PlayerPrefs::GetInt("LastLoseLevel", 0);
}
void GameplayGameManager::SetLastLoseLevel(int level) {
    PlayerPrefs::SetInt("LastLoseLevel", level);
}
bool GameplayGameManager::IsPlayerLoseSameLevelTwice() {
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
    v("animationHandler", animationHandler);
    v("contentPlayer", contentPlayer);
    v("maxPlayerInactiveTime", maxPlayerInactiveTime);
}

void GameplayGameManager::Awake() {
    platform::ClaimInstance(_instance, this);
}

void GameplayGameManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

void GameplayGameManager::Update() {
    // LevelManager fills in gameplayType once the level is built, so the idle check stays off
    // during the start even though the state is already GAMEPLAY.
    if (gameState == GameState::GAMEPLAY && gameplayType != GameplayType::None) CheckForShowPlayerWarning();
}

void GameplayGameManager::StartGame() {
    if (auto* topbar = GlobalUIManager::Find<TopbarView>()) topbar->Hide();
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->Show();
    gameState = GameState::GAMEPLAY;

    const GameManager* game = GameManager::_instance;
    // Returning here, or at the missing Player below, also skips the game-start event, so no zone
    // or level is built.
    if (!game || !game->prefebPlayer) {
        Log::Error("GameplayGameManager : no player template to start the level with");
        return;
    }
    platform::GameObject* body = platform::Instantiate(*game->prefebPlayer, platform::Vector3(0, 0, 0),
                                                       platform::Quaternion(1, 0, 0, 0));
    _player = body->GetComponent<Player>();
    if (!_player) {
        Log::Error("GameplayGameManager : the player template has no Player");
        return;
    }
    const DataManager* data = DataManager::_instance;
    const auto& levels = data->CurrentZone()._levelDataConfigs;
    // With 10 levels, indices 0 to 9 take their health from the configuration; an index of 10
    // leaves the template's own maximum. This has to precede Init, so that the player is
    // initialised with the level's value.
    if (_player->_playerHealth && data->playerData.level < static_cast<int>(levels.size()))
        _player->_playerHealth->playerMaxHealth = levels[data->playerData.level].playerTotalHealth;
    _player->Init(false);

    EventManager::RaiseOnGameStart();  // the level manager builds the zone and the level here

    // On a normal start LevelManager has already given the camera its bounds during the event, and
    // its distance for a defence level; only the target to follow is left.
    if (CameraManager::_instance && _player->cameraFollowTarget)
        CameraManager::_instance->SetCameraFollowTranform(_player->cameraFollowTarget.get());
    SetMinimapData();
}

void GameplayGameManager::LevelFail() {
    PlayerPrefs::Transaction event;  // the kill reward and the lose-twice keys land together
    // The state changes before the level is told, so IsPlaying is already false for anything
    // LevelFailed sets off. The transaction above lives until the function returns and so covers
    // what LevelFailed stores.
    gameState = GameState::NONE;
    // The parent object is switched rather than the minimap's own, so whatever else hangs under it
    // disappears too; RevivePlayer switches the same parent back on.
    if (minimap && minimap->gameObject()->parent()) minimap->gameObject()->parent()->SetActive(false);
    if (currentLevel) currentLevel->LevelFailed();
}

void GameplayGameManager::LevelComplete() {
    // The advance, its unlocks, the reward and the lose-twice key land together: a crash between
    // them must not leave the level won and its reward unpaid.
    PlayerPrefs::Transaction event;
    gameState = GameState::NONE;
    // Rounds still in the clips are the player's, before the saves of the win.
    if (_player) _player->RestoreAllWeaponsBullets();
    DataManager* data = DataManager::_instance;
    // The unlock checks follow this call so that they look at the record after the win has moved
    // it on.
    data->OnLevelComplete();
    data->CheckForWeaponUnlock();
    data->CheckForExtraWeaponUnlock();
    if (minimap && minimap->gameObject()->parent()) minimap->gameObject()->parent()->SetActive(false);
    if (_player) {
        if (auto* hand = _player->CurrentHandWeapon()) hand->gameObject()->SetActive(false);
    }
    if (contentPlayer) contentPlayer->SetActive(true);
    if (_player) _player->PlayRandomWinAnimation();
    // The level carries its own copy of the reward, made by LevelManager when it was built, so the
    // advance above has not changed it.
    if (currentLevel) currentLevel->LevelComplete();
}

void GameplayGameManager::RevivePlayer() {
    // Reverses the state and map changes of LevelFail. The state is restored before the event goes
    // out, so a listener that asks IsPlaying gets true.
    gameState = GameState::GAMEPLAY;
    if (minimap && minimap->gameObject()->parent()) minimap->gameObject()->parent()->SetActive(true);
    ShowMessage(kReviving, 4.5f);
    EventManager::RaiseOnRevivePlayer(static_cast<float>(Constants::REVIVE_IMMUNE_TIME));
    if (currentLevel) currentLevel->OnPlayerRevive();
}

void GameplayGameManager::ReloadCurrentGun() {
    if (_player && _player->currentWeapon) _player->currentWeapon->CustomReload();
}

void GameplayGameManager::ChangePlayerGun() {
    if (auto* wheel = GameplayUIManager::Find<WeaponWheelView>()) wheel->Show();
}

void GameplayGameManager::SetCurrectLevel(BaseLevel* level) {
    // Stays empty when the level could not be built, which is why the uses of currentLevel here
    // test it first.
    currentLevel = level;
}
void GameplayGameManager::SetCurrectZone(ZoneDetails* zone) {
    currentZone = zone;
}
BaseLevel* GameplayGameManager::GetCurrentLevel() const {
    return currentLevel.get();
}

void GameplayGameManager::SetMinimapData() {
    if (!minimap) return;
    const DataManager* data = DataManager::_instance;
    // Target and capture root are set before Capture, and the map's parent is shown last, so the
    // picture is taken before the map appears.
    if (_player) minimap->target = _player->gameObject()->transform();
    // The picture is taken of the zone as this level built it, without the actors standing on it.
    if (currentZone) minimap->captureRoot = currentZone->transform();
    const platform::Vector2 size = data->GetCurrentZoneMiimapTextureSize();
    minimap->Capture(platform::Vector3(0, 0, 0), size);
    if (auto* parent = minimap->gameObject()->parent()) parent->SetActive(true);
}

// Adds up the time in which the player is chased without both moving and aiming. Using only one of
// the two still counts as inactive; doing both, or no longer being chased, starts the count again
// from 0.
void GameplayGameManager::CheckForShowPlayerWarning() {
    if (!currentLevel || !currentLevel->IsPlayerChasedByEnemy()) {
        tempTimer = 0;
        return;
    }
    // With no input source the player counts as inactive, so the timer keeps running.
    BaseInput* input = InputManager::_instance ? InputManager::_instance->input.get() : nullptr;
    if (input) {
        const platform::Vector2 move = input->GetMovementDirection();
        const platform::Vector2 aim = input->GetAimDirection();
        // The lengths are compared with exactly 0, so the slightest movement or aim registers.
        if (glm::length(move) != 0 && glm::length(aim) != 0) {
            tempTimer = 0;
            return;
        }
    }
    tempTimer += platform::Time::deltaTime;
    // With the default of 10 and frames of 0.02 s the message comes after about 500 frames. The
    // timer then restarts, so a player who stays inactive is warned again after another 10
    // seconds.
    if (tempTimer < maxPlayerInactiveTime) return;
    ShowMessage(Constants::MSG_ENEMY_WARNING, 2.5f);
    tempTimer = 0;
}
