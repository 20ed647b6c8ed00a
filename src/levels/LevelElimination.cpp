/*
 * Wins the level when no enemy is left and keeps the HUD's count current. With a behaviour level
 * the living count is asked from it; otherwise it is worked out from _listEnemy and
 * deadEnemyCounter. Both paths set isLevelEnd before LevelComplete, so the win is reported once.
 */
#include "levels/LevelElimination.h"

#include <string>

#include "behaviour/BaseBehaviourLevel.h"
#include "core/Constants.h"
#include "platform/core/Transform.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"

// Dead enemies must stay in the list for this to hold: 8 listed and 3 dead leave 5.
int LevelElimination::GetRemainEnemyCount() const {
    return static_cast<int>(_listEnemy.size()) - deadEnemyCounter;
}

void LevelElimination::CheckForLevelCompletion() {
    if (baseBehaviourLevel) {
        CheckForBehaviourLevelCompletion();
        return;
    }
    const int remaining = GetRemainEnemyCount();
    if (auto* hud = GameplayUIManager::Find<GameplayView>())
        hud->SetLevelDetails("Enemy Left : " + std::to_string(remaining));
    if (remaining < 5) PlayLevelEndMusic();
    // An empty list also matches, 0 against 0, and wins at the first check.
    if (deadEnemyCounter == static_cast<int>(_listEnemy.size()) && !isLevelEnd) {
        isLevelEnd = true;
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelComplete();
    }
}

void LevelElimination::CheckForBehaviourLevelCompletion() {
    const int remaining = baseBehaviourLevel->AliveEnemyCount();
    if (auto* hud = GameplayUIManager::Find<GameplayView>())
        hud->SetLevelDetails("Enemy Left : " + std::to_string(remaining));
    // The flag keeps the message from returning on each later check while one enemy lives.
    if (remaining == 1 && !isLastEnemyMessageShown_) {
        isLastEnemyMessageShown_ = true;
        if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
            popup->ShowView(Constants::MSG_LAST_ENEMY_LEFT, 1);
    }
    if (remaining == 0 && !isLevelEnd) {
        // Ended here already, so the win runs once even before the session reaches the level.
        isLevelEnd = true;
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelComplete();
    }
}
