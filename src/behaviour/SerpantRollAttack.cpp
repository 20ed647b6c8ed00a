/*
 * Drives the serpent's attack as a state machine that never finishes by itself. OnUpdate makes the
 * moves that depend on distance, from walking to rolling to attacking, while the routine held in
 * routine_ makes the timed ones, from attack to pause and back to walking. Both go through Enter,
 * which sets up the clip, the agent and the next routine.
 */
#include "behaviour/SerpantRollAttack.h"

#include "behaviour/EnemyTaskRoutines.h"
#include "behaviour/RollingAttackSteps.h"
#include "behaviour/SerpentEnemy.h"
#include "enemies/EnemySfx.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
constexpr const char* kRollState = "Roll";
}

void SerpantRollAttack::OnAwake() {
    serpentEnemy = GetComponent<SerpentEnemy>();
}

void SerpantRollAttack::OnStart() {
    if (!serpentEnemy) return;
    // Every run walks first, even when the last one was cut off while walking.
    if (action == Action::Following) action = Action::None;
    // A run cut off in any other state also restarts here, since Enter acts whenever the state
    // differs.
    Enter(Action::Following);
}

platform::TaskStatus SerpantRollAttack::OnUpdate() {
    if (!serpentEnemy) return platform::TaskStatus::Failure;
    if (serpentEnemy->agent)
        serpentEnemy->agent->SetDestination(serpentEnemy->currentAttackableTargetPosition);
    // The two tests run in sequence, so a target already in reach takes the serpent from walking
    // through rolling to attacking in one update.
    if (action == Action::Following && RollingAttackSteps::IsCloseEnoughToRoll(*serpentEnemy))
        Enter(Action::Rolling);
    if (action == Action::Rolling && EnemyTaskRoutines::IsInReach(*serpentEnemy)) Enter(Action::Attacking);
    // The heading is frozen during the attack, while the pause after it already turns the body
    // back to the target.
    if (action != Action::Attacking)
        EnemyTaskRoutines::RotateEnemy(*serpentEnemy, EnemyTaskRoutines::LoweredTarget(*serpentEnemy),
                                       rotateSpeed, deltaTime());
    return platform::TaskStatus::Running;
}

void SerpantRollAttack::OnEnd() {
    // A watcher or a pause left running would replay clips over whatever the tree does next.
    StopRoutine(routine_);
}

void SerpantRollAttack::Enter(Action next) {
    // Re-entering the current state would restart its clip and its routine.
    if (action == next) return;
    action = next;
    StopRoutine(routine_);
    switch (next) {
        case Action::Following:
            serpentEnemy->PlayState(serpentEnemy->stateNameWalk);
            if (serpentEnemy->sfx) serpentEnemy->sfx->OnChaseStart();
            RollingAttackSteps::Move(*serpentEnemy, true, serpentEnemy->walkSpeed);
            break;
        case Action::Rolling:
            serpentEnemy->PlayState(kRollState);
            // A walking speed of 2 gives a roll at 4.5.
            RollingAttackSteps::Move(*serpentEnemy, true,
                                     serpentEnemy->walkSpeed * RollingAttackSteps::kRollSpeedFactor);
            break;
        case Action::Attacking:
            if (serpentEnemy->sfx) serpentEnemy->sfx->OnAttack();
            serpentEnemy->PlayState(stateNameRollingEnd);
            // The uncurling clip plays first; the watcher waits for the attack state to follow it,
            // and its callback starts the pause once that clip is over.
            routine_ = StartRoutine(RollingAttackSteps::WatchAttack(
                serpentEnemy, stateNameAttack, [this] { EndRoutine(Action::CoolDown); }));
            RollingAttackSteps::Move(*serpentEnemy, false);
            break;
        case Action::CoolDown:
            // The agent is still stopped from the attack and stays so until Following resumes it.
            serpentEnemy->PlayState(RollingAttackSteps::kIdleState);
            routine_ = StartRoutine(RollingAttackSteps::CoolDown([this] { EndRoutine(Action::Following); }));
            break;
        case Action::None:
            break;
    }
}

void SerpantRollAttack::EndRoutine(Action next) {
    // Called from inside the routine that ends: it must not be stopped from within itself.
    routine_ = {};
    // With the handle already cleared, the StopRoutine in Enter has no running routine to stop.
    Enter(next);
}
