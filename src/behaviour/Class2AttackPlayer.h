#pragma once
// A class-2 creature's fight: walk to the target and strike it every `attackInterval` seconds
// while in reach. The interval outlives a restart of the task.
#include "platform/bt/BtTask.h"
#include "platform/bt/TreeParam.h"
#include "platform/core/Routine.h"

class Class2BehaviourEnemy;

class Class2AttackPlayer final : public platform::ActionTask {
    ZINTRA_TASK(Class2AttackPlayer)
public:
    Class2BehaviourEnemy* class2Enemy = nullptr;
    float rotateSpeed = 15;
    bool canAttack = true;
    platform::TreeParam<float> attackInterval{3};

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

private:
    platform::Routine AttackCooldown();
};
