/*
 * Times the attacks and delivers their damage. Update counts only while canEnemyAttack is set,
 * which AIEnemyMovement switches on at arrival and off on approach, and a full interval calls
 * Attack. For a melee enemy the trigger callbacks then deal the damage through MeleeContact, with
 * isDamageGiven limiting it to one successful hit per attack. For a ranged one a coroutine spawns
 * a bullet after a delay.
 */
#include "enemies/AIEnemyAttack.h"

#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamageTargets.h"
#include "enemies/EnemySfx.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

void AIEnemyAttack::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_aiEnemy", _aiEnemy);
    v("attackInterval", attackInterval);
    v("attackDamag", attackDamag);
    v("_enemyBulletPrefebs", _enemyBulletPrefebs);
    v("fireWaitTime", fireWaitTime);
    v("firePoint", firePoint);
}

void AIEnemyAttack::Start() {
    // The first attack comes on the first frame the enemy may attack.
    timer = attackInterval;
    // A bite hurts only once an attack has begun.
    isDamageGiven = true;
}

void AIEnemyAttack::Update() {
    if (!_aiEnemy || !canEnemyAttack || !_aiEnemy->IsAlive() || !AIEnemy::IsGamePlaying()) return;
    // The timer pauses rather than resets while attacking is off. With an interval of 1.5 and 0.9
    // already counted, the next attack comes 0.6 s after the enemy is back in reach.
    timer += platform::Time::deltaTime;
    if (timer < attackInterval) return;
    timer = 0;
    Attack();
}

void AIEnemyAttack::Attack() {
    isDamageGiven = false;
    if (_aiEnemy->_aiEnemyAnimatorHandler) _aiEnemy->_aiEnemyAnimatorHandler->SetAttack(true);
    if (_aiEnemy->_EnemyAttackType == EnemyAttackType::Range) GenerateBullet();
    if (_aiEnemy->sfx) _aiEnemy->sfx->OnAttack();
}

void AIEnemyAttack::GenerateBullet() {
    StartRoutine(FireAfterWait());
}

platform::Routine AIEnemyAttack::FireAfterWait() {
    co_await platform::WaitForSeconds{fireWaitTime};
    // The enemy can die during the wait, so its state is tested again before anything is spawned.
    if (!_aiEnemy || !_aiEnemy->IsAlive()) co_return;
    if (!_enemyBulletPrefebs) {
        platform::Log::Error("AIEnemyAttack : no enemy bullet template on ", gameObject()->name);
        co_return;
    }
    const platform::Vector3 at = firePoint ? firePoint->position() : transform()->position();
    platform::GameObject* bullet = platform::Instantiate(_enemyBulletPrefebs, at, transform()->rotation());
    if (auto* b = bullet ? bullet->GetComponent<EnemyBullet>() : nullptr) b->damage = attackDamag;
}

void AIEnemyAttack::OnTriggerEnter(platform::Collider& other) {
    MeleeContact(other);
}
// A target already inside the volume when an attack begins raises no new enter event, so staying
// contact has to count too.
void AIEnemyAttack::OnTriggerStay(platform::Collider& other) {
    MeleeContact(other);
}

void AIEnemyAttack::MeleeContact(platform::Collider& other) {
    if (!_aiEnemy || isDamageGiven || _aiEnemy->_EnemyAttackType != EnemyAttackType::Melee ||
        !_aiEnemy->IsAlive())
        return;
    // Contact with something that takes no damage leaves the bite armed for the next collider.
    if (EnemyDamageTargets::Damage(other, attackDamag, false)) isDamageGiven = true;
}
