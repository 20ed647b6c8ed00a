/*
 * Deals damage once per arming: AttackPlayer clears isDamageGiven, and the first contact that
 * Damage accepts sets it again, so touching anything else leaves the volume armed.
 */
#include "enemies/DamagePlayerOnTrigger.h"

#include "enemies/EnemyDamageTargets.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"

void DamagePlayerOnTrigger::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("attackDamag", attackDamag);
}

void DamagePlayerOnTrigger::AttackPlayer() {
    isDamageGiven = false;
}

void DamagePlayerOnTrigger::OnTriggerEnter(platform::Collider& other) {
    OnTriggerStay(other);
}

void DamagePlayerOnTrigger::OnTriggerStay(platform::Collider& other) {
    if (isDamageGiven) return;
    if (EnemyDamageTargets::Damage(other, attackDamag, false)) isDamageGiven = true;
}
