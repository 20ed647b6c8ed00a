#pragma once
// Does nothing, for ever: the creature keeps whatever it was doing.
#include "platform/bt/BtTask.h"

class Class1BehaviourEnemy;

class IdleImproved final : public platform::ActionTask {
    ZINTRA_TASK(IdleImproved)
public:
    Class1BehaviourEnemy* class1Enemy = nullptr;

    void OnAwake() override;
    platform::TaskStatus OnUpdate() override { return platform::TaskStatus::Running; }
};
