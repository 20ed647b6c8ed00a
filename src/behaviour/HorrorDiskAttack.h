#pragma once
// The horror's disk attack: walk up; from 12 units shrink into a disk that rolls in at 2.25 times
// walking speed once the shrink clip has ended; in reach, expand into the attack; idle 0.4 s and
// start over. Runs until the tree aborts it; the state outlives a restart.
#include <string>

#include "platform/bt/BtTask.h"
#include "platform/core/Routine.h"

class HorrorEnemy;

class HorrorDiskAttack final : public platform::ActionTask {
    ZINTRA_TASK(HorrorDiskAttack)
public:
    enum class Action { None = 0, Following = 1, Disk = 2, Attacking = 3, CoolDown = 4 };

    HorrorEnemy* horrorEnemy = nullptr;
    Action action = Action::None;
    float rotateSpeed = 15;
    std::string stateNameDiskStart = "Shrink";
    std::string stateNameDiskEnd = "Expand";
    std::string stateNameAttack = "Attack";

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(Action next);
    void EndRoutine(Action next);
    void OnShrinkComplete();
    void SwapBodies(bool disk);

    platform::RoutineHandle routine_;
};
