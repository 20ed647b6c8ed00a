#pragma once
// The bull's axe blow: run at the target, bring the axe down, stand idle a moment, run again.
// The blow lands 1.55 s into the clip and hurts the player anywhere within 10 units.
#include <string>

#include "platform/bt/BtTask.h"
#include "platform/core/Routine.h"

class BullEnemy;

class BullAttack final : public platform::ActionTask {
    ZINTRA_TASK(BullAttack)
public:
    enum class AttackPlayerAction { None = 0, Following = 1, Attacking = 2, CoolDown = 3 };

    static constexpr float kImpactDelay = 1.55f;
    static constexpr float kImpactRadius = 10;
    static constexpr float kImpactDamage = 30;
    static constexpr float kCoolDown = 0.4f;
    static constexpr float kStoppingDistance = 1.8f;

    BullEnemy* bullEnemy = nullptr;
    AttackPlayerAction action = AttackPlayerAction::None;
    float rotateSpeed = 15;
    std::string stateNameAttack = "Attack";

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(AttackPlayerAction next);
    void OnAttackComplete();
    platform::Routine Impact();
    platform::Routine CoolDownThenFollow();
};
