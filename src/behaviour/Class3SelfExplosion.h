#pragma once
// A class-3 creature runs at the player without stopping short and blows itself up within 2.5
// units, which kills it (its reward is paid) and costs the player 15 health within 3 units.
#include "platform/bt/BtTask.h"
#include "platform/bt/TreeParam.h"

class Class3BehaviourEnemy;

class Class3SelfExplosion final : public platform::ActionTask {
    ZINTRA_TASK(Class3SelfExplosion)
public:
    static constexpr float kTriggerDistance = 2.5f;
    static constexpr float kBlastDistance = 3;
    static constexpr float kBlastDamage = 15;

    platform::TreeParam<float> attackSpeed{6};
    Class3BehaviourEnemy* class3Enemy = nullptr;
    platform::Transform* thisTransform = nullptr;
    platform::Transform* player = nullptr;

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

private:
    void Explode();
};
