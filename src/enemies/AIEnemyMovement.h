#pragma once
// Walks a simple enemy to its target on the navigation mesh, stops within the agent's stopping
// distance to attack, and falls back to a spawn point when badly hurt.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AIEnemy;

class AIEnemyMovement : public platform::Component {
    ZINTRA_COMPONENT(AIEnemyMovement)
public:
    platform::Ref<AIEnemy> _aiEnemy;
    float moveSpeed = 2;
    float rotateSpeed = 5;  // radians per second

    void Init();
    // Takes `t` only when no target is set yet; starts the chase.
    void SetPlayerTarget(platform::Transform* t);
    void SetForceFullyTarget(platform::Transform* t);
    platform::Transform* GetCurrentTarget() const { return _target.get(); }
    bool IsEnemyChasingPlayer() const;
    void Fallback();
    void ClearTarget() { _target = nullptr; }

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    void FaceTarget(const platform::Vector3& targetPosition);
    platform::Vector3 ResolveTargetPoint();
    void Arrive();
    void Approach();

    platform::Ref<platform::NavMeshAgent> agent_;
    platform::Ref<platform::Animator> animator_;
    platform::Ref<platform::Transform> _target;
};
