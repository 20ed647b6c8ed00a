/*
 * Runs the bull's dash as a cycle of following, lunging and cooling down. OnUpdate starts the
 * lunge when the target is in reach, and the clip's end event, passed on by BullEnemy, starts the
 * cool-down. While the dash clip plays, the Lunge routine moves the transform itself, so the agent
 * is stopped and turning is suspended.
 */
#include "behaviour/BullAttackDash.h"

#include <algorithm>

#include "behaviour/BullEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

void BullAttackDash::Fields(platform::FieldVisitor& v) {
    v("stateNameAttack", stateNameAttack);
}

void BullAttackDash::OnAwake() {
    bullEnemy = GetComponent<BullEnemy>();
}

void BullAttackDash::OnStart() {
    if (!bullEnemy) return;
    bullEnemy->actionAttackComplete = [this] { Enter(AttackPlayerAction::CoolDown); };
    if (bullEnemy->agent) bullEnemy->agent->stoppingDistance = kStoppingDistance;
    Enter(AttackPlayerAction::Following);
}

platform::TaskStatus BullAttackDash::OnUpdate() {
    if (!bullEnemy) return platform::TaskStatus::Failure;
    if (bullEnemy->agent) bullEnemy->agent->SetDestination(bullEnemy->currentAttackableTargetPosition);
    if (action == AttackPlayerAction::Following && EnemyTaskRoutines::IsInReach(*bullEnemy))
        Enter(AttackPlayerAction::Attacking);
    // Mid-lunge the bull holds its line.
    if (action != AttackPlayerAction::Attacking)
        EnemyTaskRoutines::RotateEnemy(*bullEnemy, EnemyTaskRoutines::LoweredTarget(*bullEnemy), rotateSpeed,
                                       deltaTime());
    return platform::TaskStatus::Running;
}

void BullAttackDash::OnEnd() {
    if (bullEnemy) bullEnemy->actionAttackComplete = nullptr;
}

void BullAttackDash::Enter(AttackPlayerAction next) {
    if (next == action) return;
    action = next;
    platform::NavMeshAgent* agent = bullEnemy->agent.get();
    switch (next) {
        case AttackPlayerAction::Following:
            EnemyTaskRoutines::MoveOn(*bullEnemy, bullEnemy->stateNameRun, bullEnemy->runSpeed);
            break;
        case AttackPlayerAction::Attacking:
            bullEnemy->PlayState(stateNameAttack);
            // Both end points are copied here, so the lunge keeps to one fixed line even if the
            // reference point moves during it. Without a reference point the clip plays but this
            // task does not move the bull.
            if (bullEnemy->transformAttackDashRef)
                StartRoutine(
                    Lunge(bullEnemy->transform()->position(), bullEnemy->transformAttackDashRef->position()));
            // Lunge waits a frame before its first move, so the agent is already stopped when the
            // routine begins to set the position.
            if (agent) agent->SetStopped(true);
            break;
        case AttackPlayerAction::CoolDown:
            bullEnemy->PlayState(bullEnemy->stateNameIdle);
            StartRoutine(CoolDownThenFollow());
            break;
        case AttackPlayerAction::None:
            break;
    }
}

platform::Routine BullAttackDash::Lunge(platform::Vector3 from, platform::Vector3 to) {
    // Wait a frame for the animator to enter the dash clip, then ride its normalized time.
    co_await platform::NextFrame{};
    while (bullEnemy && bullEnemy->anim) {
        const auto info = bullEnemy->anim->GetCurrentAnimatorStateInfo(0);
        // Another clip has taken over, for example the idle of the cool-down, so the bull stays
        // where the lunge had brought it.
        if (!info.IsName(stateNameAttack)) co_return;
        // The clamp keeps the bull from overshooting the end point. For a lunge of 8 units, a time
        // of 0.25 puts it 2 units along, and 1.1 counts as 1 and puts it at the full 8.
        const float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
        bullEnemy->transform()->SetPosition(from + (to - from) * t);
        if (t >= 1) co_return;
        co_await platform::NextFrame{};
    }
}

platform::Routine BullAttackDash::CoolDownThenFollow() {
    co_await platform::WaitForSeconds{kCoolDown};
    Enter(AttackPlayerAction::Following);
}
