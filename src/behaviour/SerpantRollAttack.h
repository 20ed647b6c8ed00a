#pragma once
// The serpent's roll attack: walk up; from 12 units curl into a roll at 2.25 times walking speed;
// in reach, uncurl into the attack; idle 0.4 s and start over. Runs until the tree aborts it; the
// state outlives a restart.
#include <string>

#include "platform/bt/BtTask.h"
#include "platform/core/Routine.h"

class SerpentEnemy;

class SerpantRollAttack final : public platform::ActionTask {
    ZINTRA_TASK(SerpantRollAttack)
public:
    enum class Action { None = 0, Following = 1, Rolling = 2, Attacking = 3, CoolDown = 4 };

    SerpentEnemy* serpentEnemy = nullptr;
    Action action = Action::None;
    float rotateSpeed = 15;
    std::string stateNameRollingEnd = "RollingEnd";
    std::string stateNameAttack = "Attack";

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Enter(Action next);
    void EndRoutine(Action next);

    platform::RoutineHandle routine_;
};
