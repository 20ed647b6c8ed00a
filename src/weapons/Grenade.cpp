/*
 * Arms a grenade and sets it off at its first contact with the ground layer. SetDetails supplies
 * damage, radius and a callback and then activates the object; the contact handlers lead to
 * BlastWeapon, which hurts the enemies in a sphere, spawns the effect, shakes the camera and
 * destroys the grenade.
 */
#include "weapons/Grenade.h"

#include <set>

#include "enemies/EnemyHealth.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "player/CameraManager.h"
#include "weapons/EnemyDamage.h"

namespace Zintra::Weapon {

void Grenade::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("blastDamage", blastDamage);
    v("blastRadius", blastRadius);
    v("blastEffect", blastEffect);
    v("layerMask", layerMask);
    v("groundMask", groundMask);
    v("ignoreCollisionLayers", ignoreCollisionLayers);
}

void Grenade::SetDetails(float damage, float radius, std::function<void()> blastCallback) {
    blastDamage = damage;
    blastRadius = radius;
    onBlast = std::move(blastCallback);
    // Holds for pairs of layers, not for this one object, and is set before activation so that the
    // first contact already respects it.
    for (int layer : ignoreCollisionLayers)
        platform::Physics::IgnoreLayerCollision(gameObject()->layer(), layer);
    gameObject()->SetActive(true);
}

void Grenade::OnCollisionEnter(const platform::Collision& collision) {
    if (collision.collider && collision.collider->gameObject()->layer() == kGroundLayer) BlastWeapon();
}

// Ground may be a trigger as well as a solid collider, so both handlers end in the same blast.
void Grenade::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject()->layer() == kGroundLayer) BlastWeapon();
}

void Grenade::BlastWeapon() {
    if (hasBlasted_) return;  // two ground contacts in one step still make one blast
    hasBlasted_ = true;
    const platform::Vector3 at = transform()->position();
    colliders =
        platform::Physics::OverlapSphere(at, blastRadius, layerMask, platform::QueryTriggers::Collide);
    std::set<EnemyHealth*> hurt;  // an enemy with several colliders is hurt once
    for (platform::Collider* c : colliders) {
        auto* health = c->gameObject()->GetComponentInChildren<EnemyHealth>(true);
        // The insert reports false for a health already in the set, so an enemy with three
        // colliders in range takes blastDamage once, not three times.
        if (!health || !hurt.insert(health).second) continue;
        EnemyDamage::ApplyToBehaviourEnemy(*c->gameObject(), DamageSource::Grenade, blastDamage);
    }
    if (blastEffect)
        if (platform::GameObject* effect =
                platform::Instantiate(blastEffect, at, platform::Quaternion{1, 0, 0, 0}))
            platform::Destroy(effect, kBlastEffectLifetime);
    if (CameraManager::_instance) CameraManager::_instance->ShakeCamera();
    platform::Destroy(gameObject());
    // Comes last, so the callback runs after the damage has been dealt.
    if (onBlast) onBlast();
}

}  // namespace Zintra::Weapon
