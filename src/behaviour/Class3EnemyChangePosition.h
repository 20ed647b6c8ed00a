#pragma once
// A class-3 creature takes a new spot ten units from the player in a random direction, and pauses
// there a second before it reports success. It keeps its gait and speed.
#include "platform/bt/BtTask.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class Class3BehaviourEnemy;

class Class3EnemyChangePosition final : public platform::ActionTask {
    ZINTRA_TASK(Class3EnemyChangePosition)
public:
    static constexpr float kDistance = 10;
    static constexpr float kPause = 1;

    Class3BehaviourEnemy* class3Enemy = nullptr;
    platform::Transform* player = nullptr;
    platform::Vector3 attackPosition{0};
    platform::TaskStatus taskStatus = platform::TaskStatus::Running;

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override { return taskStatus; }

private:
    platform::Routine Watch();
    platform::RoutineHandle watcher_;
};
