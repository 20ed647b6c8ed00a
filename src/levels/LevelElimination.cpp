/*
 * Shows the number of enemies left on the HUD and ends the level once the dead tally equals the
 * size of the enemy list.
 */
#include "levels/LevelElimination.h"

#include <string>

#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

int LevelElimination::GetRemainEnemyCount() const {
    return static_cast<int>(_listEnemy.size()) - deadEnemyCounter;
}

void LevelElimination::CheckForLevelCompletion() {
    // Behaviour-tree elimination levels count their own enemies; they arrive with those enemies.
    const int remaining = GetRemainEnemyCount();
    if (auto* hud = GameplayUIManager::Find<GameplayView>())
        hud->SetLevelDetails("Enemy Left : " + std::to_string(remaining));
    if (remaining < 5) PlayLevelEndMusic();
    // isLevelEnd is raised before LevelComplete is called, so a further check made during or after
    // that call cannot report the win twice.
    if (deadEnemyCounter == static_cast<int>(_listEnemy.size()) && !isLevelEnd) {
        isLevelEnd = true;
        if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelComplete();
    }
}
