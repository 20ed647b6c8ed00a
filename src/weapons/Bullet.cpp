#include "weapons/Bullet.h"

#include <algorithm>

#include "core/Constants.h"
#include "levels/Crate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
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

void Bullet::OnEnable() {
    lifetimeRoutine_ = StartRoutine(DisableAfterLifetime());
}

void Bullet::Update() {
    if (isBulletHit) return;
    const platform::Vector3 from = transform()->position();
    const platform::Vector3 to = from + transform()->forward() * (moveSpeed * platform::Time::deltaTime);
    transform()->SetPosition(to);
    // Contacts are seen once per physics step (or per frame, if frames are longer): a bullet that
    // covers more than its own size in that time could leap over an enemy or a wall between them.
    const float reach = moveSpeed * std::max(platform::Time::deltaTime, platform::Time::fixedDeltaTime);
    if (reach > Size()) SweepPath(from, to);
}

void Bullet::OnTriggerEnter(platform::Collider& other) {
    if (!isBulletHit) Touch(*other.gameObject());
}

bool Bullet::Touch(platform::GameObject& other) {
    if (other.CompareTag(Constants::BORDER_TAG) || other.layer() == kBorderLayer) {
        StopRoutine(lifetimeRoutine_);
        isBulletHit = true;
        StartRoutine(ShowImpact());
        return true;
    }
    if (!EnemyDamage::Apply(other, DamageSource::Bullet, damage)) return false;
    RestoreBullet();
    return true;
}

void Bullet::SweepPath(const platform::Vector3& from, const platform::Vector3& to) {
    const platform::Vector3 path = to - from;
    const float length = glm::length(path);
    if (length <= 0) return;
    // Other bullets are no target: leaving their layer out keeps a stream of shots cheap.
    const unsigned layer = static_cast<unsigned>(gameObject()->layer());
    const int mask =
        static_cast<int>(platform::Physics::CollisionMaskOf(gameObject()->layer()) & ~(1u << layer));
    for (const platform::RaycastHit& hit :
         platform::Physics::RaycastAll(from, path / length, length, mask, platform::QueryTriggers::Collide)) {
        platform::GameObject* other = hit.collider->gameObject();
        if (other == gameObject()) continue;
        if (auto* crate = other->GetComponent<Crate>()) {
            // A crate takes its hits as trigger contacts; a swept hit is handed over the same way.
            if (auto* own = GetComponent<platform::Collider>()) crate->OnTriggerEnter(*own);
            if (!gameObject()->activeSelf()) return;
            continue;
        }
        const bool border = other->CompareTag(Constants::BORDER_TAG) || other->layer() == kBorderLayer;
        if (border) transform()->SetPosition(hit.point);  // the impact shows where the wall is
        if (Touch(*other)) return;
    }
}

float Bullet::Size() {
    if (size_ < 0) {
        const platform::Collider* collider = GetComponent<platform::Collider>();
        const platform::Vector3 extent = collider ? collider->WorldBounds().size() : platform::Vector3(0);
        size_ = std::min({extent.x, extent.y, extent.z});
    }
    return size_;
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
