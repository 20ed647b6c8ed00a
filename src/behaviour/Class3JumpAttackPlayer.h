#pragma once
// A class-3 creature's hopping approach: a hop every `jumpIntervalTime` seconds until in reach,
// then a somersault whose landing blow is the `colider` child's collider, at most once per
// `attackInterval`. The hop timer carries over restarts.
#include <string>

#include "platform/bt/BtTask.h"
#include "platform/bt/TreeParam.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Class3BehaviourEnemy;
namespace platform {
class BoxCollider;
class Collider;
}  // namespace platform

class Class3JumpAttackPlayer final : public platform::ActionTask {
    ZINTRA_TASK(Class3JumpAttackPlayer)
public:
    platform::TreeParam<float> attackInterval{3};
    platform::TreeParam<float> jumpIntervalTime{2};
    // The path, under the creature, of the object whose collider is the landing blow.
    std::string colider;

    void Fields(platform::FieldVisitor& v) override;
    void OnAwake() override;
    void OnStart() override;
    platform::TaskStatus OnUpdate() override;

    float TempJumpTimer() const { return tempJumpTimer; }
    bool CanAttack() const { return canAttack; }

private:
    void StartJumpAttack();
    platform::Routine Blow();
    platform::Routine AttackCooldown();

    Class3BehaviourEnemy* class3Enemy = nullptr;
    bool canAttack = true;
    bool isJumpAttackDone = true;
    float rotateSpeed = 15;
    platform::Transform* thisTransform = nullptr;
    platform::TaskStatus taskStatus = platform::TaskStatus::Running;
    float tempJumpTimer = 0;
    platform::Ref<platform::BoxCollider> boxCollider;
    platform::Ref<platform::Collider> blowCollider_;
};
