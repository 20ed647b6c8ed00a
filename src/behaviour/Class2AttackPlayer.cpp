/*
 * Steers the agent to the target's current position every tick and, once in reach, turns toward it
 * and strikes. A strike clears canAttack and a delayed routine sets it again, so that flag paces
 * the blows. The task never succeeds; it runs for as long as the creature component is there.
 */
#include "behaviour/Class2AttackPlayer.h"

#include "behaviour/Class2BehaviourEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "enemies/EnemySfx.h"
#include "platform/core/FieldVisitor.h"
#include "platform/nav/NavMeshAgent.h"

void Class2AttackPlayer::Fields(platform::FieldVisitor& v) {
    v("attackInterval", attackInterval);
}

void Class2AttackPlayer::OnAwake() {
    class2Enemy = GetComponent<Class2BehaviourEnemy>();
}

void Class2AttackPlayer::OnStart() {
    if (!class2Enemy) return;
    // canAttack is left as it was: after a strike with a 3 s interval, a restart 1 s later still
    // waits the other 2 s.
    EnemyTaskRoutines::MoveOn(*class2Enemy, class2Enemy->stateNameWalk, class2Enemy->walkSpeed);
    if (class2Enemy->sfx) class2Enemy->sfx->OnChaseStart();
}

platform::TaskStatus Class2AttackPlayer::OnUpdate() {
    if (!class2Enemy) return platform::TaskStatus::Failure;
    if (class2Enemy->agent) class2Enemy->agent->SetDestination(class2Enemy->currentAttackableTargetPosition);
    if (!EnemyTaskRoutines::IsInReach(*class2Enemy)) return platform::TaskStatus::Running;
    EnemyTaskRoutines::RotateEnemy(*class2Enemy, EnemyTaskRoutines::LoweredTarget(*class2Enemy), rotateSpeed,
                                   deltaTime());
    if (canAttack) {
        if (class2Enemy->sfx) class2Enemy->sfx->OnAttack();
        class2Enemy->PlayState(class2Enemy->stateNameAttack);
        canAttack = false;
        StartRoutine(AttackCooldown());
    }
    return platform::TaskStatus::Running;
}

platform::Routine Class2AttackPlayer::AttackCooldown() {
    co_await platform::WaitForSeconds{attackInterval.Get()};
    canAttack = true;
}
