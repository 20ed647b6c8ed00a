#pragma once
// The humanoid's dodging attack: run up to ten units from the target, roll forward, left or right
// (chosen evenly), fire a burst, follow again. The roll clip carries the body to the matching
// reference point on the humanoid. Runs until the tree aborts it; the state outlives a restart.
#include <string>

#include "platform/Fwd.h"
#include "platform/bt/BtTask.h"
#include "platform/core/Routine.h"

class HumanoidEnemy;

class HumanoidAttackRoll final : public platform::ActionTask {
    ZINTRA_TASK(HumanoidAttackRoll)
public:
    enum class AttackPlayerAction { None = 0, Following = 1, Rolling = 2, Shooting = 3 };
    enum class RollType { None = 0, Front = 1, Left = 2, Right = 3 };

    static constexpr const char* StateNameFrontRoll = "FrontRoll";
    static constexpr const char* StateNameLeftRoll = "LeftRoll";
    static constexpr const char* StateNameRightRoll = "RightRoll";

    HumanoidEnemy* humanoidEnemy = nullptr;
    AttackPlayerAction action = AttackPlayerAction::None;
    float rotateSpeed = 15;
    RollType rollType = RollType::None;

    // The clip of a roll; empty for None.
    static std::string StateName(RollType type);
    // Where a roll ends on this humanoid; null for None.
    static platform::Transform* RollReference(const HumanoidEnemy& humanoid, RollType type);

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(AttackPlayerAction next);
    void StartRoll();

    platform::RoutineHandle roll_;
};
