#pragma once
// Runs one level of "Gameplay Scene": starts it, holds the game state, ends it as won or failed,
// revives the player and warns a player who stands still while chased.
#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Player;
class PlayerAnimationHandler;
class BaseLevel;
class ZoneDetails;

class GameplayGameManager : public platform::Component {
    ZINTRA_COMPONENT(GameplayGameManager)
public:
    static GameplayGameManager* _instance;

    GameState gameState = GameState::NONE;
    GameplayType gameplayType = GameplayType::None;
    platform::Ref<platform::Minimap> minimap;
    platform::Ref<Player> _player;
    platform::Ref<PlayerAnimationHandler> animationHandler;
    platform::Ref<platform::GameObject> contentPlayer;
    float maxPlayerInactiveTime = 10;
    float tempTimer = 0;
    platform::Ref<BaseLevel> currentLevel;
    platform::Ref<ZoneDetails> currentZone;

    // Stored under "LastLoseLevel" and "IsPlayerLoseSameLevelTwice" (true only when exactly 1).
    static int LastLoseLevel();
    static void SetLastLoseLevel(int level);
    static bool IsPlayerLoseSameLevelTwice();
    static void SetIsPlayerLoseSameLevelTwice(bool value);

    void StartGame();
    void LevelFail();
    void LevelComplete();
    void RevivePlayer();
    void ReloadCurrentGun();
    void ChangePlayerGun();
    void SetCurrectLevel(BaseLevel* level);
    void SetCurrectZone(ZoneDetails* zone);
    BaseLevel* GetCurrentLevel() const;
    void SetMinimapData();
    void CheckForShowPlayerWarning();

    bool IsPlaying() const { return gameState == GameState::GAMEPLAY; }

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
