#pragma once
// A guard that never opens: it fails from its first tick, so the branch behind it stays shut.
#include "platform/bt/BtTask.h"

class Class3BehaviourEnemy;

class Class3ScanNearByEnemy final : public platform::ConditionTask {
    ZINTRA_TASK(Class3ScanNearByEnemy)
public:
    bool isNearByEnemyScanned = false;
    Class3BehaviourEnemy* class3Enemy = nullptr;
    platform::TaskStatus taskStatus = platform::TaskStatus::Failure;
    platform::Transform* thisTransform = nullptr;
    platform::Transform* player = nullptr;

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;
};
