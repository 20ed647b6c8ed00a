#pragma once
// The common part of every level kind: its enemies and spawn place, the kill tally and rewards,
// the per-frame win and loss checks, and the designer's tools for laying out enemies.
#include <vector>

#include "core/GameEnums.h"
#include "levels/LevelEnemyDetail.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

struct LevelDataConfig;
class AIEnemy;
class BaseBehaviourLevel;

class BaseLevel : public platform::Component {
    ZINTRA_COMPONENT(BaseLevel)
public:
    // Configured on the level template.
    std::vector<LevelEnemyDetail> _EnemyDetails;
    platform::Ref<platform::Transform> playerSpawnPlace;
    platform::Ref<platform::Collider> levelBoundVolume;  // the camera's bounds
    GameplayType gameplayType = GameplayType::None;
    float enemySpeedReduction = 0;  // percent taken off each simple enemy's speed
    // Inputs of the layout tools below.
    std::vector<platform::Ref<platform::GameObject>> points;
    int numbersOfPointsToBeAssign = 0;
    int minEnemyIndex = 0;
    int maxEnemyIndex = 0;

    // Run-time state.
    int levelCompleteReward = 0;
    int enemyKillReward = 0;
    int deadEnemyCounter = 0;
    std::vector<platform::Ref<AIEnemy>> _listEnemy;
    bool isLevelStart = false;
    bool isLevelEnd = false;
    bool canRevive = false;
    bool isLevelEndMusicPlayed = false;
    platform::Ref<BaseBehaviourLevel> baseBehaviourLevel;

    virtual void PlayLevelEndMusic();
    virtual void SetLevelData(const LevelDataConfig& config);
    virtual void LevelStart();
    virtual void LevelComplete();
    virtual void LevelFailed();
    virtual void OnPlayerRevive();
    virtual void CheckForLevelCompletion();
    virtual void CheckForLevelFailure();
    virtual void OnEnemyDead(int coin);
    // Layout tools, run while authoring a level and never during play.
    virtual void AssignEnemyPoints();
    virtual void RandomAssignEnemyPoints();
    virtual void RandomAssingEnemy();

    void SetLevelCompleteReward(int levelReward) { levelCompleteReward = levelReward; }
    void CheckForEnemyOffScreen();
    bool IsPlayerChasedByEnemy() const;
    void CheckForNearEnemyTrigger(AIEnemy* enemy);
    // An enemy that appears after the start (the bugs a split leaves): it belongs to the level from
    // then on, counts among the enemies left, pays its kill reward and must die before a win.
    virtual void AddSpawnedEnemy(AIEnemy* enemy);
    void DisableOtherGameobjectOfEnemySpawn();
    // The stored lose-twice keys after a game over; true when the help video should be offered.
    bool CheckForTwiceLevelLose();
    // Asks whether to watch the level's help video, when there is one for it.
    void OfferHelpVideo();

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

private:
    void SpawnSimpleEnemies();
};
