#pragma once
// A level won by killing every enemy in it; lost only when the player dies.
#include "levels/BaseLevel.h"

class LevelElimination : public BaseLevel {
    ZINTRA_COMPONENT(LevelElimination)
public:
    int GetRemainEnemyCount() const;
    void CheckForLevelCompletion() override;

private:
    void CheckForBehaviourLevelCompletion();
    bool isLastEnemyMessageShown_ = false;
};
