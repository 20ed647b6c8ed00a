#pragma once
// A class-3 creature's sight: a target within `alertRange` in the open, a call, or being hurt;
// hurt, it calls the pack within its call range.
#include "behaviour/EnemySightCondition.h"

class Class3BehaviourEnemy;

class Class3SeePlayer final : public EnemySightCondition {
    ZINTRA_TASK(Class3SeePlayer)
public:
    Class3BehaviourEnemy* class3Enemy = nullptr;

    void OnAwake() override;
    platform::TaskStatus OnUpdate() override;
};
