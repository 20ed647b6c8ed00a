/*
 * Renews the chase toward the player's position each tick until the trigger distance is reached,
 * then plays the attack state, kills the creature, deals the damage and succeeds, all in the same
 * tick.
 */
#include "behaviour/Class3SelfExplosion.h"

#include <glm/geometric.hpp>

#include "behaviour/Class3BehaviourEnemy.h"
#include "behaviour/EnemyTaskHelpers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/PlayerHealth.h"

void Class3SelfExplosion::Fields(platform::FieldVisitor& v) {
    v("attackSpeed", attackSpeed);
}

void Class3SelfExplosion::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
    thisTransform = transform();
    player = EnemyTaskHelpers::PlayerTransform();
}

void Class3SelfExplosion::OnStart() {
    if (!class3Enemy || !class3Enemy->agent) return;
    // An agent that halted farther out than the trigger distance would never set off the blast.
    class3Enemy->agent->stoppingDistance = 0;
    class3Enemy->agent->speed = attackSpeed.Get();
    // An agent left stopped by an earlier task would not move.
    class3Enemy->agent->SetStopped(false);
}

platform::TaskStatus Class3SelfExplosion::OnUpdate() {
    if (!class3Enemy || !player) return platform::TaskStatus::Failure;
    if (class3Enemy->agent) class3Enemy->agent->SetDestination(player->position());
    // At 2.6 units the chase goes on; at exactly 2.5 it ends.
    if (glm::distance(thisTransform->position(), player->position()) > kTriggerDistance)
        return platform::TaskStatus::Running;
    class3Enemy->PlayState(class3Enemy->stateNameAttack);
    Explode();
    return platform::TaskStatus::Success;
}

void Class3SelfExplosion::Explode() {
    class3Enemy->KillSelf();
    // The creature is dead by now whether or not the player is hit. The damage is flat: 15 at 1
    // unit as at 3, and none beyond.
    if (glm::distance(thisTransform->position(), player->position()) > kBlastDistance) return;
    if (PlayerHealth* health = EnemyTaskHelpers::GetPlayerHealth()) health->TakeDamage(kBlastDamage);
}
