#pragma once
// An enemy projectile: flies straight along its facing, hurts what it is meant to hurt, and is
// gone after 3 s if it touches nothing.
#include "platform/Fwd.h"
#include "platform/core/Component.h"

class EnemyBullet : public platform::Component {
    ZINTRA_COMPONENT(EnemyBullet)
public:
    static constexpr float kLifeTime = 3;
    float moveSpeed = 1;
    float damage = 5;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine DestroyAfterLifeTime();
    bool spent_ = false;  // already hit: destruction is pending at the frame's end
};
