#pragma once
// A level won by keeping a structure standing until it is built: enemies come in waves (up to a
// limit alive at once), go for the structure and its walls, and the level fails when the
// structure's health runs out.
#include <string>
#include <vector>

#include "levels/BaseLevel.h"
#include "platform/core/Math.h"

class DefenceStructure;

class LevelDefenceStructureChange : public BaseLevel {
    ZINTRA_COMPONENT(LevelDefenceStructureChange)
public:
    // Seconds left at which the end-of-level music starts.
    static constexpr float kEndMusicSeconds = 5;

    platform::Ref<DefenceStructure> _defenceTower;
    platform::Vector2 minMaxEnemySpawnCountAtSameTime{1, 2};  // wave size, upper bound exclusive
    float enemySpawnInterval = 10;
    std::vector<int> enemyGenerateRange;  // cumulative percent bounds, one per enemy template
    int enemySpawnMaxLimit = 1;

    float defenceStructureBuildTime = 0;
    float tempTimer = 0;
    float enemyTimerCounter = 0;
    bool isMaxEnemySpawn = false;
    int spawnEnemyCounter = 0;

    void SetLevelData(const LevelDataConfig& config) override;
    void LevelStart() override;
    void CheckForLevelCompletion() override;
    void CheckForLevelFailure() override;
    void OnEnemyDead(int coin) override;
    // An enemy that appears on its own (the young a splitting enemy leaves) counts against the
    // limit as well, or its death would make room for more than the limit allows.
    void AddSpawnedEnemy(AIEnemy* enemy) override;

    void GenerateEnemy();
    int GetRandomNumberForEnemyProbabilty() const;
    // The template index for a draw of 1..100: the first non-zero bound above it, else 0.
    static int EnemyIndexForDraw(const std::vector<int>& bounds, int draw);
    // Whole seconds with thousands grouped ("1,200"); empty when they round to 0.
    static std::string FormatTimeLeft(float seconds);

    void Fields(platform::FieldVisitor& v) override;
    void FixedUpdate() override;

private:
    void SpawnBehaviourEnemy(int index);
    void SpawnSimpleEnemy(int index);
    void RedirectLostEnemies();
};
