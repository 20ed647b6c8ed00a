#pragma once
// The bull becomes the bison, once: the bison body replaces the bull's, every hit lands from then
// on, health goes to 70 % (up or down) and the collider takes the bison's shape.
#include "platform/bt/BtTask.h"
#include "platform/core/Routine.h"

class BullEnemy;

class BullToBisonConversion final : public platform::ActionTask {
    ZINTRA_TASK(BullToBisonConversion)
public:
    static constexpr float kBisonHealth = 0.7f;

    BullEnemy* bullEnemy = nullptr;
    platform::TaskStatus taskStatus = platform::TaskStatus::Running;

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

private:
    platform::Routine Convert();
};
