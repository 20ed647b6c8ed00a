/*
 * Moves a projectile and ends it in one of two ways: the timer started on enabling runs out, or a
 * trigger contact is accepted. Both destroy the object, and an accepted contact also sets spent_,
 * which stops movement and further hits until the destruction takes effect.
 */
#include "enemies/EnemyBullet.h"

#include "core/Constants.h"
#include "enemies/EnemyDamageTargets.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace {
constexpr int kBulletStopLayer = 13;
}

void EnemyBullet::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("moveSpeed", moveSpeed);
    v("damage", damage);
}

void EnemyBullet::OnEnable() {
    spent_ = false;
    StartRoutine(DestroyAfterLifeTime());
}

platform::Routine EnemyBullet::DestroyAfterLifeTime() {
    co_await platform::WaitForSeconds{kLifeTime};
    platform::Destroy(gameObject());
}

void EnemyBullet::Update() {
    if (spent_) return;
    transform()->Translate(transform()->forward() * (moveSpeed * platform::Time::deltaTime),
                           platform::Space::World);
}

void EnemyBullet::OnTriggerEnter(platform::Collider& other) {
    if (spent_) return;
    platform::GameObject& go = *other.gameObject();
    const bool stops = go.CompareTag(Constants::BORDER_TAG) || go.layer() == kBulletStopLayer;
    // The stop test short-circuits: a border or a layer 13 object ends the bullet without Damage
    // being called.
    if (!stops && !EnemyDamageTargets::Damage(other, damage, true)) return;  // flies on
    spent_ = true;
    platform::Destroy(gameObject());
}
