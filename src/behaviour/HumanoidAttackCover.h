#pragma once
// The humanoid under fire: run for the cover point behind the cover nearest to the player, break
// the run every half to one second with a forward roll or a burst, and fire from cover once
// there. Bullets only hurt it by its damage chance meanwhile. Runs until the tree aborts it; the
// state outlives a restart.
#include "platform/Fwd.h"
#include "platform/bt/BtTask.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class HumanoidEnemy;

class HumanoidAttackCover final : public platform::ActionTask {
    ZINTRA_TASK(HumanoidAttackCover)
public:
    enum class AttackPlayerAction {
        None = 0,
        SeekCover = 1,
        Shooting = 2,
        RollDuringSeekCover = 3,
        AttackDuringSeekCover = 4
    };

    static constexpr float kSeekIntervalMin = 0.5f;
    static constexpr float kSeekIntervalMax = 1.0f;

    HumanoidEnemy* humanoidEnemy = nullptr;
    AttackPlayerAction action = AttackPlayerAction::None;
    float rotateSpeed = 15;
    platform::Ref<platform::Transform> coverPoint;
    float duringSeekTrigger = 0;

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(AttackPlayerAction next);
    void SetDamageChance(bool on);
    void TurnTowardCover();
    void TurnTowardTarget();

    platform::RoutineHandle roll_;
    bool reportedNoCover_ = false;
};
