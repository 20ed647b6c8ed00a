/*
 * Spawns one bullet per call, taking the position from refPos and the heading from refRot, each
 * falling back to this object's own transform. The shooter's damage replaces the one the bullet
 * was created with.
 */
#include "enemies/FireEnemyBullet.h"

#include "enemies/EnemyBullet.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

void FireEnemyBullet::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("damage", damage);
    v("refPos", refPos);
    v("refRot", refRot);
    v("enemyBulletPrefeb", enemyBulletPrefeb);
}

platform::GameObject* FireEnemyBullet::Fire() {
    if (!enemyBulletPrefeb) {
        platform::Log::Error("FireEnemyBullet : no enemy bullet template on ", gameObject()->name);
        return nullptr;
    }
    const platform::Vector3 at = refPos ? refPos->position() : transform()->position();
    const platform::Quaternion source = refRot ? refRot->rotation() : transform()->rotation();
    // Keep only the heading, so the shot flies level.
    platform::Vector3 forward = source * platform::Vector3(0, 0, 1);
    forward.y = 0;
    // A source aimed straight up or down has almost no horizontal length left and cannot be
    // normalised, so the identity rotation stands in. A forward of (0.6, 0.8, 0) becomes (1, 0,
    // 0).
    lastRotation_ = glm::length(forward) > 1e-5f ? platform::math::LookRotation(glm::normalize(forward))
                                                 : platform::Quaternion(1, 0, 0, 0);
    platform::GameObject* bullet = platform::Instantiate(enemyBulletPrefeb, at, lastRotation_);
    if (auto* b = bullet ? bullet->GetComponent<EnemyBullet>() : nullptr) b->damage = damage;
    return bullet;
}
