#pragma once
// A class-1 creature's sight: a target within `alertRange` in the open, or being hurt.
#include "behaviour/EnemySightCondition.h"

class Class1BehaviourEnemy;

class Class1SeePlayer final : public EnemySightCondition {
    ZINTRA_TASK(Class1SeePlayer)
public:
    Class1BehaviourEnemy* class1Enemy = nullptr;

    void OnAwake() override;
    platform::TaskStatus OnUpdate() override;
};
