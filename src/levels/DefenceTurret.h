#pragma once
// An automatic gun on the defended structure: it swings its head across its field of view until an
// enemy comes into range and sight, then follows it and fires volleys from its own bullet pool.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace Zintra::Weapon {
class BulletPool;
class WeaponSfx;
}  // namespace Zintra::Weapon

class DefenceTurret : public platform::Component {
    ZINTRA_COMPONENT(DefenceTurret)
public:
    // Seconds a turret's bullet flies before it goes back to the pool.
    static constexpr float kBulletLifetime = 2;

    platform::Ref<platform::Transform> turretRotateParent;  // the turning head
    float maxAngle = 60;                                    // degrees either side of the turret's facing
    float maxRadius = 20;
    float patrolMotionSpeed = 1;  // degrees per second
    int enemyLayerMask = platform::kAllLayers;
    std::vector<platform::Ref<platform::GameObject>> firePoints;
    platform::Ref<Zintra::Weapon::BulletPool> bulletPool;
    float fireRate = 0.5f;  // seconds between volleys
    float bulletDamage = 5;
    float bulletSpeed = 30;
    // Shown and played with each volley; optional.
    std::vector<platform::Ref<platform::ParticleSystem>> muzzleEffects;
    platform::Ref<Zintra::Weapon::WeaponSfx> sfx;

    platform::Ref<platform::Transform> currentEnemy;
    bool isEnemyDetect = false;
    platform::Vector3 turretRotateParentAngle{0, 0, 0};
    float tempFireRateTimer = 0;
    float motionTargetAngle = 0;

    // Whether `target` is within the field of view and the first thing the head's ray meets.
    bool CanSee(platform::Transform& target) const;

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    void DetectEnemy();
    void CheckLockedEnemy();
    void Patrol();
    void Fire();
    bool pooled_ = false;
    float startPitch_ = 0;  // the head keeps its tilt while it swings
    float startRoll_ = 0;
};
