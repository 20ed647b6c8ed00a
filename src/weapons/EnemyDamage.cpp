/*
 * Routes a hit to the health component that a tagged target carries. The general entry tries the
 * simple health on the object itself, then passes the same hit on to the behaviour-tree health.
 */
#include "weapons/EnemyDamage.h"

#include "core/Constants.h"
#include "enemies/AIEnemyHealth.h"
#include "enemies/EnemyHealth.h"
#include "platform/core/GameObject.h"

namespace Zintra::Weapon {

bool EnemyDamage::Apply(platform::GameObject& target, DamageSource source, float damage) {
    if (!target.CompareTag(Constants::ENEMY_TAG)) return false;
    if (auto* simple = target.GetComponent<AIEnemyHealth>()) simple->TakeDamage(damage);
    ApplyToBehaviourEnemy(target, source, damage);
    // True even when no health was found, so a bullet stops at anything with the enemy tag.
    return true;
}

bool EnemyDamage::ApplyToBehaviourEnemy(platform::GameObject& target, DamageSource source, float damage) {
    if (!target.CompareTag(Constants::ENEMY_TAG)) return false;
    // A behaviour-tree enemy carries its health (and bar) on a child object.
    auto* health = target.GetComponentInChildren<EnemyHealth>(true);
    if (!health) return false;
    health->TakeDamage(source, damage);
    return true;
}

}  // namespace Zintra::Weapon
