#pragma once
// The bull's dash: run at the target and, from five units away, lunge to the dash reference point
// along the dash clip. The body's damage volume does the hurting, not this task.
#include <string>

#include "platform/bt/BtTask.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class BullEnemy;

class BullAttackDash final : public platform::ActionTask {
    ZINTRA_TASK(BullAttackDash)
public:
    enum class AttackPlayerAction { None = 0, Following = 1, Attacking = 2, CoolDown = 3 };

    static constexpr float kCoolDown = 0.4f;
    static constexpr float kStoppingDistance = 5;

    BullEnemy* bullEnemy = nullptr;
    AttackPlayerAction action = AttackPlayerAction::None;
    float rotateSpeed = 15;
    std::string stateNameAttack = "AttackDash";

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(AttackPlayerAction next);
    platform::Routine Lunge(platform::Vector3 from, platform::Vector3 to);
    platform::Routine CoolDownThenFollow();
};
