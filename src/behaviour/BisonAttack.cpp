/*
 * Drives the bison through a loop of gesture, charge and strike. OnUpdate makes only the step from
 * charge to strike, once the target is in reach; the other two steps come from callbacks that
 * OnStart places on BullEnemy and that the clips' end events fire. Enter applies the clip and
 * agent settings of each state.
 */
#include "behaviour/BisonAttack.h"

#include "behaviour/BullEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "platform/nav/NavMeshAgent.h"

void BisonAttack::OnAwake() {
    bullEnemy = GetComponent<BullEnemy>();
}

void BisonAttack::OnStart() {
    if (!bullEnemy) return;
    if (bullEnemy->agent) bullEnemy->agent->stoppingDistance = kStoppingDistance;
    Enter(AttackPlayerAction::AttackGesture);
    // Both callbacks capture this task, so OnEnd has to clear them, or a late clip event would
    // still drive a task that has ended.
    bullEnemy->actionBisonAttackComplete = [this] { Enter(AttackPlayerAction::AttackGesture); };
    bullEnemy->actionBisonAttackGestureComplete = [this] { Enter(AttackPlayerAction::Following); };
}

platform::TaskStatus BisonAttack::OnUpdate() {
    if (!bullEnemy) return platform::TaskStatus::Failure;
    if (bullEnemy->agent) bullEnemy->agent->SetDestination(bullEnemy->currentAttackableTargetPosition);
    if (action == AttackPlayerAction::Following && EnemyTaskRoutines::IsInReach(*bullEnemy))
        Enter(AttackPlayerAction::Attacking);
    EnemyTaskRoutines::RotateEnemy(*bullEnemy, EnemyTaskRoutines::LoweredTarget(*bullEnemy), rotateSpeed,
                                   deltaTime());
    return platform::TaskStatus::Running;
}

void BisonAttack::OnEnd() {
    if (!bullEnemy) return;
    bullEnemy->actionBisonAttackComplete = nullptr;
    bullEnemy->actionBisonAttackGestureComplete = nullptr;
}

void BisonAttack::Enter(AttackPlayerAction next) {
    // Entering the current state again does nothing, so a repeated event does not restart the
    // clip.
    if (next == action) return;
    action = next;
    platform::NavMeshAgent* agent = bullEnemy->agent.get();
    switch (next) {
        case AttackPlayerAction::AttackGesture:
            if (agent) agent->SetStopped(true);
            bullEnemy->PlayState("AttackGesture");
            break;
        case AttackPlayerAction::Following:
            if (agent) {
                agent->SetStopped(false);
                // With the default runSpeed of 5 the charge goes at 10.
                agent->speed = bullEnemy->runSpeed * kChargeSpeedFactor;
            }
            bullEnemy->PlayState("Run");
            break;
        case AttackPlayerAction::Attacking:
            if (agent) agent->SetStopped(true);
            bullEnemy->PlayState("Attack");
            break;
        case AttackPlayerAction::None:
            break;
    }
}
