/*
 * Follows the target by renewing the agent's destination each tick, and adds turning and striking
 * once in reach. Each strike starts a routine that gives canAttack back after the interval. In
 * reach but still cooling down, the creature only turns.
 */
#include "behaviour/Class3AttackPlayer.h"

#include "behaviour/Class3BehaviourEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "enemies/EnemySfx.h"
#include "platform/core/FieldVisitor.h"
#include "platform/nav/NavMeshAgent.h"

void Class3AttackPlayer::Fields(platform::FieldVisitor& v) {
    v("attackInterval", attackInterval);
}

void Class3AttackPlayer::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
}

void Class3AttackPlayer::OnStart() {
    // A restart gives the strike back: with a 3 s interval, a creature that struck 1 s ago may
    // strike again on its first tick in reach.
    canAttack = true;
    if (!class3Enemy) return;
    EnemyTaskRoutines::MoveOn(*class3Enemy, class3Enemy->stateNameWalk, class3Enemy->walkSpeed);
    if (class3Enemy->sfx) class3Enemy->sfx->OnChaseStart();
}

platform::TaskStatus Class3AttackPlayer::OnUpdate() {
    if (!class3Enemy) return platform::TaskStatus::Failure;
    if (class3Enemy->agent) class3Enemy->agent->SetDestination(class3Enemy->currentAttackableTargetPosition);
    // Out of reach the tick ends here, while a cooldown already started keeps counting.
    if (!EnemyTaskRoutines::IsInReach(*class3Enemy)) return platform::TaskStatus::Running;
    EnemyTaskRoutines::RotateEnemy(*class3Enemy, EnemyTaskRoutines::LoweredTarget(*class3Enemy), rotateSpeed,
                                   deltaTime());
    if (canAttack) {
        class3Enemy->PlayState(class3Enemy->stateNameAttack);
        canAttack = false;
        StartRoutine(AttackCooldown());
    }
    return platform::TaskStatus::Running;
}

platform::Routine Class3AttackPlayer::AttackCooldown() {
    co_await platform::WaitForSeconds{attackInterval.Get()};
    canAttack = true;
}
