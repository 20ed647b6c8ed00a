/*
 * Runs the bull's axe attack as a cycle of following, attacking and cooling down. OnUpdate starts
 * the blow once the target is in reach, the clip's end event leads through BullEnemy to the
 * cool-down, and a timed routine goes back to following. Damage runs on its own timer in Impact,
 * apart from that end event. The task reports Running for as long as it has a bull.
 */
#include "behaviour/BullAttack.h"

#include "behaviour/BullEnemy.h"
#include "behaviour/EnemyTaskHelpers.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "enemies/EnemySfx.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerHealth.h"

void BullAttack::OnAwake() {
    bullEnemy = GetComponent<BullEnemy>();
}

void BullAttack::OnStart() {
    if (!bullEnemy) return;
    // BullAttackDash uses the same callback slot, so the task that ends has to clear it before the
    // next one starts and sets its own.
    bullEnemy->actionAttackComplete = [this] { OnAttackComplete(); };
    if (bullEnemy->agent) bullEnemy->agent->stoppingDistance = kStoppingDistance;
    Enter(AttackPlayerAction::Following);
}

platform::TaskStatus BullAttack::OnUpdate() {
    if (!bullEnemy) return platform::TaskStatus::Failure;
    // The bull keeps following the target point even mid-blow; only its stopping distance stands it.
    if (bullEnemy->agent) bullEnemy->agent->SetDestination(bullEnemy->currentAttackableTargetPosition);
    if (action == AttackPlayerAction::Following && EnemyTaskRoutines::IsInReach(*bullEnemy))
        Enter(AttackPlayerAction::Attacking);
    EnemyTaskRoutines::RotateEnemy(*bullEnemy, EnemyTaskRoutines::LoweredTarget(*bullEnemy), rotateSpeed,
                                   deltaTime());
    return platform::TaskStatus::Running;
}

void BullAttack::OnEnd() {
    if (bullEnemy) bullEnemy->actionAttackComplete = nullptr;
}

void BullAttack::Enter(AttackPlayerAction next) {
    if (next == action) return;
    action = next;
    platform::NavMeshAgent* agent = bullEnemy->agent.get();
    switch (next) {
        case AttackPlayerAction::Following:
            EnemyTaskRoutines::MoveOn(*bullEnemy, bullEnemy->stateNameRun, bullEnemy->runSpeed);
            break;
        case AttackPlayerAction::Attacking:
            bullEnemy->PlayState(stateNameAttack);
            StartRoutine(Impact());
            break;
        case AttackPlayerAction::CoolDown:
            bullEnemy->PlayState(bullEnemy->stateNameIdle);
            if (agent) agent->SetStopped(true);
            StartRoutine(CoolDownThenFollow());
            break;
        case AttackPlayerAction::None:
            break;
    }
}

void BullAttack::OnAttackComplete() {
    Enter(AttackPlayerAction::CoolDown);
}

platform::Routine BullAttack::Impact() {
    co_await platform::WaitForSeconds{kImpactDelay};
    BullEnemy* bull = bullEnemy;
    if (!bull) co_return;
    if (bull->sfx) bull->sfx->OnAttack();
    // The position is read after the wait, so the hit is centred on where the bull stands when the
    // axe lands, not on where the swing began.
    platform::Transform* self = bull->transform();
    if (bull->psAxeCenterAttack) {
        // BullEnemy::Init detached the burst from the bull, so it has to be brought to the bull
        // before each play.
        bull->psAxeCenterAttack->transform()->SetPositionAndRotation(self->position(), self->rotation());
        bull->psAxeCenterAttack->Play();
    }
    // Only the player's own colliders count: hostages and the tower sit on other layers.
    if (platform::Physics::OverlapSphere(self->position(), kImpactRadius, bull->maskPlayer).empty())
        co_return;
    // The overlap is only a yes-or-no test: a player with several colliders inside the sphere
    // still takes 30 once per blow.
    if (PlayerHealth* health = EnemyTaskHelpers::GetPlayerHealth()) health->TakeDamage(kImpactDamage);
}

platform::Routine BullAttack::CoolDownThenFollow() {
    co_await platform::WaitForSeconds{kCoolDown};
    Enter(AttackPlayerAction::Following);
}
