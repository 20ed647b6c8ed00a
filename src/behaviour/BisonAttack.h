#pragma once
// The bison's round: a taunting gesture where it stands, a charge at twice the run speed, a strike,
// and the gesture again. The clips' end events move it on; the bodies' damage volumes do the hurting.
#include "platform/bt/BtTask.h"

class BullEnemy;

class BisonAttack final : public platform::ActionTask {
    ZINTRA_TASK(BisonAttack)
public:
    enum class AttackPlayerAction { None = 0, Following = 1, Attacking = 2, AttackGesture = 3 };

    static constexpr float kStoppingDistance = 2;
    static constexpr float kChargeSpeedFactor = 2;

    BullEnemy* bullEnemy = nullptr;
    AttackPlayerAction action = AttackPlayerAction::None;
    float rotateSpeed = 15;

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(AttackPlayerAction next);
};
