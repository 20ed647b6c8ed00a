/*
 * Sends waves of enemies at a tower until a build timer runs out or the tower's health does.
 * LevelStart releases the first wave and FixedUpdate the later ones, while CheckForLevelCompletion
 * advances the timer and CheckForLevelFailure watches the tower. SetLevelData has to come before
 * LevelStart, which hands the build time on to the tower. Spawns and deaths share
 * spawnEnemyCounter and isMaxEnemySpawn, and isLevelEnd lets just one outcome through.
 */
#include "levels/LevelDefenceStructureChange.h"

#include <cmath>
#include <cstdlib>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourLevelManager.h"
#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "core/LevelDataConfig.h"
#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyDetection.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyManager.h"
#include "levels/DefenceStructure.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

void LevelDefenceStructureChange::Fields(platform::FieldVisitor& v) {
    BaseLevel::Fields(v);
    v("_defenceTower", _defenceTower);
    v("minMaxEnemySpawnCountAtSameTime", minMaxEnemySpawnCountAtSameTime);
    v("enemySpawnInterval", enemySpawnInterval);
    v("enemyGenerateRange", enemyGenerateRange);
    v("enemySpawnMaxLimit", enemySpawnMaxLimit);
}

void LevelDefenceStructureChange::SetLevelData(const LevelDataConfig& config) {
    defenceStructureBuildTime = config.defenceStructureBuildTime;
}

void LevelDefenceStructureChange::LevelStart() {
    // The creatures of a behaviour level come in waves from here, none at the start.
    baseBehaviourLevel = GetComponent<BaseBehaviourLevel>();
    if (baseBehaviourLevel && BehaviourLevelManager::Instance)
        BehaviourLevelManager::Instance->SetLevel(baseBehaviourLevel.get());
    spawnEnemyCounter = 0;
    deadEnemyCounter = 0;
    tempTimer = 0;
    // The first wave comes straight from here, without waiting for enemySpawnInterval; FixedUpdate
    // does nothing until isLevelStart is set.
    GenerateEnemy();
    isLevelStart = true;
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->SetLevelTitle(gameplayType);
    // The tower's animation gets the same duration as the countdown in CheckForLevelCompletion, so
    // both should end together.
    if (_defenceTower) _defenceTower->StartBuildingAnimation(defenceStructureBuildTime);
    if (AnalyticsManager::Instance && DataManager::_instance) {
        const PlayerData& record = DataManager::_instance->playerData;
        // Both indexes go out one higher than they are stored: zone 0, level 4 is reported as 1
        // and 5.
        AnalyticsManager::Instance->LevelStart(record.zone + 1, record.level + 1);
    }
}

void LevelDefenceStructureChange::FixedUpdate() {
    if (!isLevelStart || isLevelEnd) return;
    enemyTimerCounter += platform::Time::fixedDeltaTime;
    // While the limit holds the counter keeps running, so the next wave comes at once after a death.
    if (!isMaxEnemySpawn && enemyTimerCounter >= enemySpawnInterval) {
        GenerateEnemy();
        enemyTimerCounter = 0;
    }
    RedirectLostEnemies();
}

void LevelDefenceStructureChange::RedirectLostEnemies() {
    if (!_defenceTower) return;
    for (const auto& enemy : _listEnemy) {
        if (!enemy || !enemy->IsAlive() || !enemy->_aiEnemyMovement) continue;
        platform::Transform* target = enemy->_aiEnemyMovement->GetCurrentTarget();
        // Only a target that exists but is switched off counts as lost; an enemy with no target at
        // all is left as it is.
        if (target && !target->gameObject()->activeInHierarchy())
            enemy->_aiEnemyMovement->SetForceFullyTarget(_defenceTower->transform());
    }
}

void LevelDefenceStructureChange::GenerateEnemy() {
    const int low = static_cast<int>(minMaxEnemySpawnCountAtSameTime.x);
    const int high = static_cast<int>(minMaxEnemySpawnCountAtSameTime.y);
    // The bounds lose their fractions and the upper one is excluded: the default (1, 2) gives
    // waves of one, and waves of 2 to 4 need (2, 5).
    const int wave = GenerateRandomNumberWithProbabilty::GenerateRandomNumber(low, high);
    if (wave <= 0) return;
    int spawned = 0;
    while (spawnEnemyCounter < enemySpawnMaxLimit) {
        const int index = GetRandomNumberForEnemyProbabilty();
        if (baseBehaviourLevel)
            SpawnBehaviourEnemy(index);
        else
            SpawnSimpleEnemy(index);
        spawnEnemyCounter += 1;
        // A wave that ends here leaves isMaxEnemySpawn alone, even if its last enemy reached the
        // limit. The next call then finds no room, spawns nothing and sets the flag below.
        if (++spawned >= wave) return;
    }
    isMaxEnemySpawn = true;
}

void LevelDefenceStructureChange::SpawnBehaviourEnemy(int index) {
    if (BehaviourLevelManager::Instance) BehaviourLevelManager::Instance->SetLevel(baseBehaviourLevel.get());
    baseBehaviourLevel->GenerateEnemyForDefenceStructureLevel(
        index, _defenceTower ? _defenceTower->transform() : nullptr);
}

void LevelDefenceStructureChange::SpawnSimpleEnemy(int index) {
    const EnemyManager* enemies = EnemyManager::_instance;
    // The index comes from a position in enemyGenerateRange, whose length is set apart from the
    // template list, so it has to be checked against that list before use.
    if (!enemies || _EnemyDetails.empty() || index < 0 ||
        index >= static_cast<int>(enemies->listEnemyPrefeb.size())) {
        platform::Log::Error("LevelDefenceStructureChange : no enemy template ", index, " or spawn point");
        return;
    }
    // Only the spawn point of the random entry is used. The template comes from the index passed
    // in, not from the entry's own _enemyIndex.
    const int entry =
        GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, static_cast<int>(_EnemyDetails.size()));
    const auto& point = _EnemyDetails[static_cast<std::size_t>(entry)]._enemySpawnPoint;
    if (!point) return;
    platform::Transform* at = point->transform();
    platform::GameObject* body =
        platform::Instantiate(enemies->listEnemyPrefeb[static_cast<std::size_t>(index)], at->position(),
                              platform::Quaternion(1, 0, 0, 0), at);
    auto* enemy = body ? body->GetComponent<AIEnemy>() : nullptr;
    if (!enemy) return;
    // It goes for the structure, not for whoever it happens to see.
    if (enemy->_aiEnemyDetection) {
        enemy->_aiEnemyDetection->SetEnabled(false);
        platform::Destroy(enemy->_aiEnemyDetection.get());
        enemy->_aiEnemyDetection = nullptr;
    }
    enemy->_baseLevel = this;
    if (enemy->_aiEnemyMovement && _defenceTower)
        enemy->_aiEnemyMovement->SetPlayerTarget(_defenceTower->transform());
    if (SoundManager::Instance) SoundManager::Instance->PlayGamePlayEnemyMusic();
    // Added to the list directly, because GenerateEnemy does the counting; going through
    // AddSpawnedEnemy would count this enemy twice.
    _listEnemy.emplace_back(enemy);
}

void LevelDefenceStructureChange::AddSpawnedEnemy(AIEnemy* enemy) {
    // The base call gives no result to test, so a grown list is the sign that the enemy was taken
    // in and must be counted.
    const std::size_t before = _listEnemy.size();
    BaseLevel::AddSpawnedEnemy(enemy);
    if (_listEnemy.size() == before) return;  // already one of the level's
    spawnEnemyCounter += 1;
    if (spawnEnemyCounter >= enemySpawnMaxLimit) isMaxEnemySpawn = true;
}

int LevelDefenceStructureChange::GetRandomNumberForEnemyProbabilty() const {
    // The upper bound is exclusive, so draws run from 1 to 100.
    const int draw = platform::Random::Range(1, 101);
    platform::Log::Info("Random Number ", draw);
    return EnemyIndexForDraw(enemyGenerateRange, draw);
}

int LevelDefenceStructureChange::EnemyIndexForDraw(const std::vector<int>& bounds, int draw) {
    // The comparison is strict and a zero bound switches its template off. With bounds 50, 0, 101
    // a draw of 49 gives 0, and draws of 50 to 100 give 2. An empty list gives 0.
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] != 0 && bounds[i] > draw) return static_cast<int>(i);
    return 0;
}

void LevelDefenceStructureChange::OnEnemyDead(int coin) {
    BaseLevel::OnEnemyDead(coin);
    // The counter holds enemies now alive, not the total sent. Each death therefore makes room
    // again, and waves go on for as long as the level runs.
    spawnEnemyCounter -= 1;
    if (spawnEnemyCounter < enemySpawnMaxLimit) isMaxEnemySpawn = false;
}

std::string LevelDefenceStructureChange::FormatTimeLeft(float seconds) {
    const long whole = std::lround(seconds);  // half away from zero
    if (whole == 0) return "";
    std::string digits = std::to_string(std::labs(whole));
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits is still to come: 1234567 has seven
        // digits, so commas land before i = 1 and i = 4, giving 1,234,567. The sign is kept out of
        // this count and put back afterwards.
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    if (whole < 0) grouped.insert(grouped.begin(), '-');
    return grouped;
}

void LevelDefenceStructureChange::CheckForLevelCompletion() {
    // Each call adds one frame's time, so a second call in the same frame would make the level
    // shorter.
    tempTimer += platform::Time::deltaTime;
    const float left = defenceStructureBuildTime - tempTimer;
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) {
        std::string details = "Time left : ";
        details += FormatTimeLeft(left);
        details += " s";
        hud->SetLevelDetails(details);
    }
    if (left <= kEndMusicSeconds) PlayLevelEndMusic();
    if (tempTimer >= defenceStructureBuildTime && !isLevelEnd) {
        // Set before the session is told, so that a later check cannot report the win again; it
        // also stops the waves in FixedUpdate.
        isLevelEnd = true;
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelComplete();
    }
}

void LevelDefenceStructureChange::CheckForLevelFailure() {
    // Once the level has ended, a tower that loses its last health can no longer turn a win into a
    // loss.
    if (!_defenceTower || isLevelEnd) return;
    if (_defenceTower->health <= 0) {
        isLevelEnd = true;
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelFail();
    }
}
