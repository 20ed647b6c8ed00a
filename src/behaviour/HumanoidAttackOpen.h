#pragma once
// The humanoid in the open: run up to ten units from the target, stand and fire a burst (the
// "Shooting" clip fires the shots), then follow again. Runs until the tree aborts it; the state
// outlives a restart.
#include "platform/bt/BtTask.h"

class HumanoidEnemy;

class HumanoidAttackOpen final : public platform::ActionTask {
    ZINTRA_TASK(HumanoidAttackOpen)
public:
    enum class AttackPlayerAction { None = 0, Following = 1, Shooting = 2 };

    HumanoidEnemy* humanoidEnemy = nullptr;
    AttackPlayerAction action = AttackPlayerAction::None;
    float rotateSpeed = 15;

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(AttackPlayerAction next);
};
