#pragma once
// A class-2 creature's sight: a target within `attackRange` in the open, or being hurt.
#include "behaviour/EnemySightCondition.h"

class Class2BehaviourEnemy;

class CanClass2AttackPlayer final : public EnemySightCondition {
    ZINTRA_TASK(CanClass2AttackPlayer)
public:
    Class2BehaviourEnemy* class2Enemy = nullptr;

    void OnAwake() override;
    platform::TaskStatus OnUpdate() override;
};
