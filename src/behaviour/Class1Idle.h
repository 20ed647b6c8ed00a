#pragma once
// A class-1 creature at rest: stands at its spawn point, and walks back there when moved off it.
#include "platform/bt/BtTask.h"
#include "platform/core/Math.h"

class Class1BehaviourEnemy;

class Class1Idle final : public platform::ActionTask {
    ZINTRA_TASK(Class1Idle)
public:
    enum class IdleSimpleAction { None = 0, FleeToIdle = 1, Idle = 2 };

    Class1BehaviourEnemy* class1Enemy = nullptr;
    IdleSimpleAction action = IdleSimpleAction::None;
    platform::Vector3 enemyStartingPosition{0};

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

private:
    void SetAction(IdleSimpleAction next);
};
