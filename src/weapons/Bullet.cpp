#include "weapons/Bullet.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "weapons/BulletPool.h"
#include "weapons/EnemyDamage.h"

namespace Zintra::Weapon {

void Bullet::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("moveSpeed", moveSpeed);
    v("damage", damage);
    v("waitTime", waitTime);
    v("bulletContent", bulletContent);
    v("bulletPool", bulletPool);
    v("_hitEffect", _hitEffect);
    v("bulletDisableTime", bulletDisableTime);
}

void Bullet::OnEnable() { lifetimeRoutine_ = StartRoutine(DisableAfterLifetime()); }

void Bullet::Update() {
    if (isBulletHit) return;
    transform()->SetPosition(transform()->position() + transform()->forward() * (moveSpeed * platform::Time::deltaTime));
}

void Bullet::OnTriggerEnter(platform::Collider& other) {
    if (isBulletHit) return;
    platform::GameObject* go = other.gameObject();
    if (go->CompareTag(Constants::BORDER_TAG) || go->layer() == kBorderLayer) {
        StopRoutine(lifetimeRoutine_);
        isBulletHit = true;
        StartRoutine(ShowImpact());
        return;
    }
    if (EnemyDamage::Apply(*go, DamageSource::Bullet, damage)) RestoreBullet();
}

platform::Routine Bullet::DisableAfterLifetime() {
    co_await platform::WaitForSeconds{bulletDisableTime};
    RestoreBullet();
}

platform::Routine Bullet::ShowImpact() {
    if (bulletContent) bulletContent->SetActive(false);
    if (_hitEffect) _hitEffect->SetActive(true);
    co_await platform::WaitForSeconds{waitTime};
    RestoreBullet();
}

void Bullet::RestoreBullet() {
    // Deactivating first ends this bullet's routines, including the one that may be calling.
    gameObject()->SetActive(false);
    if (bulletContent) bulletContent->SetActive(true);
    if (_hitEffect) _hitEffect->SetActive(false);
    moveSpeed = 0;
    transform()->SetRotation(platform::Quaternion{1, 0, 0, 0});
    isBulletHit = false;
    if (bulletPool) bulletPool->RestorePooledObject(gameObject());
}

}  // namespace Zintra::Weapon
