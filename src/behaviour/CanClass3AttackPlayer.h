#pragma once
// Whether a class-3 creature fights: the player closer than `attackRange`, or it is hurt, or it
// was called.
#include "platform/bt/BtTask.h"

class Class3BehaviourEnemy;

class CanClass3AttackPlayer final : public platform::ConditionTask {
    ZINTRA_TASK(CanClass3AttackPlayer)
public:
    Class3BehaviourEnemy* class3Enemy = nullptr;

    void OnAwake() override;
    platform::TaskStatus OnUpdate() override;
};
