#pragma once
// Succeeds while the creature's normalized health is below `normHealth`, or below the tree
// variable named in `normHealthOverrideVar` (the kinds write their thresholds there).
#include <string>

#include "platform/bt/BtTask.h"

class BehaviourEnemy;

class IsHealthLessThan final : public platform::ConditionTask {
    ZINTRA_TASK(IsHealthLessThan)
public:
    std::string normHealthOverrideVar;
    float normHealth = 1;
    BehaviourEnemy* enemy = nullptr;

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    platform::TaskStatus OnUpdate() override;
};
