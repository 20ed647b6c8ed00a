#pragma once
// A class-3 creature's plain fight: walk to the target and strike every `attackInterval` seconds
// while in reach; each start may strike at once.
#include "platform/bt/BtTask.h"
#include "platform/bt/TreeParam.h"
#include "platform/core/Routine.h"

class Class3BehaviourEnemy;

class Class3AttackPlayer final : public platform::ActionTask {
    ZINTRA_TASK(Class3AttackPlayer)
public:
    platform::TreeParam<float> attackInterval{3};
    Class3BehaviourEnemy* class3Enemy = nullptr;
    bool canAttack = true;
    float rotateSpeed = 15;
    platform::TaskStatus taskStatus = platform::TaskStatus::Running;

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

private:
    platform::Routine AttackCooldown();
};
