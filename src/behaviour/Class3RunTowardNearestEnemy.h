#pragma once
// A class-3 creature runs to the nearest living creature of its level (within 1000 units) and
// stands there.
#include "platform/bt/BtTask.h"
#include "platform/core/Math.h"

class Class3BehaviourEnemy;

class Class3RunTowardNearestEnemy final : public platform::ActionTask {
    ZINTRA_TASK(Class3RunTowardNearestEnemy)
public:
    static constexpr float kSearchDistance = 1000;

    Class3BehaviourEnemy* class3Enemy = nullptr;
    platform::Transform* thisTransform = nullptr;
    float nearestEnemyDistance = kSearchDistance;
    platform::Vector3 nearestEnemyPosition{0};

    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

private:
    void GetNearestEnemy();
};
