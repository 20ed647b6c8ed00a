#pragma once
// A pooled player bullet: flies straight along its facing, damages the first enemy it touches,
// stops at borders with a short impact effect and goes back to its pool. A bullet that moves
// further in a step than its own size checks the path it covered, so it cannot fly through.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Zintra::Weapon {

class BulletPool;

class Bullet : public platform::Component {
    ZINTRA_COMPONENT(Bullet)
public:
    static constexpr int kBorderLayer = 13;

    float moveSpeed = 1;
    float damage = 5;
    float waitTime = 1;  // seconds the hit effect shows
    platform::Ref<platform::GameObject> bulletContent;
    platform::Ref<BulletPool> bulletPool;
    platform::Ref<platform::GameObject> _hitEffect;
    float bulletDisableTime = 1;  // lifetime in seconds
    bool isBulletHit = false;

    void RestoreBullet();

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    // What touching `other` does; true when the bullet stops there.
    bool Touch(platform::GameObject& other);
    void SweepPath(const platform::Vector3& from, const platform::Vector3& to);
    float Size();

    platform::Routine DisableAfterLifetime();
    platform::Routine ShowImpact();
    platform::RoutineHandle lifetimeRoutine_;
    float size_ = -1;  // the collider's smallest extent, taken on first use
};

}  // namespace Zintra::Weapon
