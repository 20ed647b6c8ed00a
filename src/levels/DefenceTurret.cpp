/*
 * Drives an automatic gun through a fixed order each frame of play: search if nothing is locked,
 * check and follow the lock, sweep if there is none, then count the fire timer and perhaps shoot.
 * The lock is held in isEnemyDetect and currentEnemy together. Taking and keeping a target both go
 * through CanSee, so the same rules apply to each. turretRotateParentAngle is shared as well, so a
 * sweep resumes from where the head last aimed.
 */
#include "levels/DefenceTurret.h"

#include <cmath>

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "session/GameplayGameManager.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/WeaponSfx.h"

using platform::Vector3;

namespace {

// Unsigned angle in degrees on the ground plane, with height ignored: forward (0,0,1) and to
// (1,5,1) give 45. A vector with almost no horizontal part gives 0, which counts as straight
// ahead. The clamp keeps rounding from pushing the cosine past 1, where acos has no result.
float HorizontalAngle(const Vector3& forward, const Vector3& to) {
    const platform::Vector2 a(forward.x, forward.z);
    const platform::Vector2 b(to.x, to.z);
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-5f || lb < 1e-5f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a / la, b / lb), -1.0f, 1.0f)));
}

// Moves `from` toward `to` by at most `step` degrees.
float MoveTowardsAngle(float from, float to, float step) {
    // Returns `to` itself, not a sum close to it; Patrol's equality test relies on this to notice
    // that a swing is over.
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

// Where to look and shoot: the middle of the enemy's body, not its feet.
Vector3 AimPoint(platform::Transform& target) {
    const auto* collider = target.gameObject()->GetComponent<platform::Collider>();
    return collider && collider->enabled() ? collider->WorldBounds().center() : target.position();
}

}  // namespace

void DefenceTurret::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("turretRotateParent", turretRotateParent);
    v("maxAngle", maxAngle);
    v("maxRadius", maxRadius);
    v("patrolMotionSpeed", patrolMotionSpeed);
    v("enemyLayerMask", enemyLayerMask);
    v("firePoints", firePoints);
    v("bulletPool", bulletPool);
    v("fireRate", fireRate);
    v("bulletDamage", bulletDamage);
    v("bulletSpeed", bulletSpeed);
    v("muzzleEffects", muzzleEffects);
    v("sfx", sfx);
}

void DefenceTurret::Start() {
    tempFireRateTimer = fireRate;  // the first volley goes as soon as an enemy is locked
    if (turretRotateParent) {
        turretRotateParentAngle = turretRotateParent->eulerAngles();
        startPitch_ = turretRotateParentAngle.x;
        startRoll_ = turretRotateParentAngle.z;
    }
    // The first swing goes to the positive side: a turret facing 90 with maxAngle 60 heads for
    // 150.
    motionTargetAngle = transform()->eulerAngles().y + maxAngle;
    if (bulletPool && !pooled_) {
        bulletPool->Init();
        pooled_ = true;
    }
}

void DefenceTurret::Update() {
    const GameplayGameManager* session = GameplayGameManager::_instance;
    if (!session || !session->IsPlaying()) return;
    if (!isEnemyDetect) DetectEnemy();
    // Runs in the same frame as a new detection, so the head already points at the enemy before
    // Fire copies its rotation.
    if (isEnemyDetect) CheckLockedEnemy();
    if (!isEnemyDetect) Patrol();
    // Counts during the sweep too, so a gun that has been idle for fireRate seconds shoots as soon
    // as it locks.
    tempFireRateTimer += platform::Time::deltaTime;
    if (tempFireRateTimer >= fireRate && isEnemyDetect) {
        tempFireRateTimer = 0;
        Fire();
    }
}

bool DefenceTurret::CanSee(platform::Transform& target) const {
    if (!turretRotateParent) return false;
    const Vector3 position = AimPoint(target);
    // Measured from the turret's own facing, not the head's, so turning the head does not shift
    // the field of view.
    if (HorizontalAngle(transform()->forward(), position - transform()->position()) > maxAngle) return false;
    const Vector3 from = turretRotateParent->position();
    const Vector3 line = position - from;
    const float length = glm::length(line);
    if (length < 1e-4f) return false;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(from, line / length, hit, maxRadius, enemyLayerMask)) return false;
    // The hit collider must sit on the target's own object. Another collider on the masked layers
    // standing in front blocks the view.
    return hit.collider->transform() == &target;
}

void DefenceTurret::DetectEnemy() {
    // Takes the first visible enemy in the order the query returns them, which need not be the
    // nearest.
    for (platform::Collider* collider :
         platform::Physics::OverlapSphere(transform()->position(), maxRadius, enemyLayerMask)) {
        if (!collider->gameObject()->CompareTag(Constants::ENEMY_TAG)) continue;
        if (!CanSee(*collider->transform())) continue;
        currentEnemy = collider->transform();
        isEnemyDetect = true;
        return;
    }
    isEnemyDetect = false;
}

void DefenceTurret::CheckLockedEnemy() {
    if (!currentEnemy || !currentEnemy->gameObject()->activeInHierarchy() || !CanSee(*currentEnemy)) {
        currentEnemy = nullptr;
        isEnemyDetect = false;
        return;
    }
    if (turretRotateParent) {
        turretRotateParent->LookAt(AimPoint(*currentEnemy));
        turretRotateParentAngle = turretRotateParent->eulerAngles();
    }
}

// Swings the head between base + maxAngle and base - maxAngle. Facing 30 with maxAngle 60, the
// ends are 90 and -30; a yaw read back as 350 becomes -10 and so turns the short way to -30.
void DefenceTurret::Patrol() {
    if (!turretRotateParent) return;
    const float base = transform()->eulerAngles().y;
    float yaw = turretRotateParentAngle.y;
    // Euler angles come back in 0..360; keep the head's yaw on the same side as its target.
    while (yaw - motionTargetAngle > 180) yaw -= 360;
    while (motionTargetAngle - yaw > 180) yaw += 360;
    yaw = MoveTowardsAngle(yaw, motionTargetAngle, patrolMotionSpeed * platform::Time::deltaTime);
    if (yaw == motionTargetAngle)
        motionTargetAngle = motionTargetAngle > base ? base - maxAngle : base + maxAngle;
    // Following an enemy may have tilted the head, so the starting pitch and roll are put back
    // here.
    turretRotateParentAngle = Vector3(startPitch_, yaw, startRoll_);
    turretRotateParent->SetEulerAngles(turretRotateParentAngle);
}

void DefenceTurret::Fire() {
    if (!bulletPool || !turretRotateParent) return;
    for (const auto& point : firePoints) {
        if (!point) continue;
        Zintra::Weapon::Bullet* bullet = bulletPool->GetPooledObject();
        // An empty pool ends the volley at once, without muzzle effects or sound.
        if (!bullet) return;
        bullet->damage = bulletDamage;
        bullet->bulletPool = bulletPool;
        platform::Transform* body = bullet->transform();
        body->SetParent(nullptr, true);
        body->SetPosition(point->transform()->position());
        // Every round takes the head's rotation, not that of its fire point, so the rounds of a
        // volley leave parallel.
        body->SetRotation(turretRotateParent->rotation());
        bullet->bulletDisableTime = kBulletLifetime;
        bullet->moveSpeed = bulletSpeed;
        // A round still in flight is taken over: restart it as a new shot.
        if (bullet->gameObject()->activeSelf()) bullet->gameObject()->SetActive(false);
        // Switched on last, so whatever the bullet does on being enabled works with this shot's
        // values.
        bullet->gameObject()->SetActive(true);
    }
    for (const auto& effect : muzzleEffects)
        if (effect) effect->Play();
    if (sfx) sfx->OnFire();
}
