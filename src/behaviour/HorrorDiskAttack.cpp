#include "behaviour/HorrorDiskAttack.h"

#include "behaviour/EnemyTaskRoutines.h"
#include "behaviour/HorrorEnemy.h"
#include "behaviour/RollingAttackSteps.h"
#include "enemies/EnemySfx.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

void HorrorDiskAttack::OnAwake() {
    horrorEnemy = GetComponent<HorrorEnemy>();
}

void HorrorDiskAttack::OnStart() {
    if (!horrorEnemy) return;
    // Every run walks first, even when the last one was cut off while walking: whatever ran in
    // between may have played another clip.
    if (action == Action::Following) action = Action::None;
    Enter(Action::Following);
    horrorEnemy->actionShrinkComplete = [this] { OnShrinkComplete(); };
}

platform::TaskStatus HorrorDiskAttack::OnUpdate() {
    if (!horrorEnemy) return platform::TaskStatus::Failure;
    if (horrorEnemy->agent) horrorEnemy->agent->SetDestination(horrorEnemy->currentAttackableTargetPosition);
    if (action == Action::Following && RollingAttackSteps::IsCloseEnoughToRoll(*horrorEnemy))
        Enter(Action::Disk);
    if (action == Action::Disk && EnemyTaskRoutines::IsInReach(*horrorEnemy)) Enter(Action::Attacking);
    if (action != Action::Attacking)
        EnemyTaskRoutines::RotateEnemy(*horrorEnemy, EnemyTaskRoutines::LoweredTarget(*horrorEnemy),
                                       rotateSpeed, deltaTime());
    return platform::TaskStatus::Running;
}

void HorrorDiskAttack::OnEnd() {
    if (horrorEnemy) horrorEnemy->actionShrinkComplete = nullptr;
    // A watcher or a pause left running would replay clips over whatever the tree does next.
    StopRoutine(routine_);
}

void HorrorDiskAttack::Enter(Action next) {
    if (action == next) return;
    action = next;
    StopRoutine(routine_);
    switch (next) {
        case Action::Following:
            horrorEnemy->PlayState(horrorEnemy->stateNameWalk);
            if (horrorEnemy->sfx) horrorEnemy->sfx->OnChaseStart();
            RollingAttackSteps::Move(*horrorEnemy, true, horrorEnemy->walkSpeed);
            break;
        case Action::Disk:
            // The disk only rolls once the shrink clip has ended (OnShrinkComplete).
            horrorEnemy->PlayState(stateNameDiskStart);
            RollingAttackSteps::Move(*horrorEnemy, false);
            break;
        case Action::Attacking:
            if (horrorEnemy->sfx) horrorEnemy->sfx->OnAttack();
            SwapBodies(false);
            horrorEnemy->PlayState(stateNameDiskEnd);
            routine_ = StartRoutine(RollingAttackSteps::WatchAttack(
                horrorEnemy, stateNameAttack, [this] { EndRoutine(Action::CoolDown); }));
            RollingAttackSteps::Move(*horrorEnemy, false);
            break;
        case Action::CoolDown:
            horrorEnemy->PlayState(RollingAttackSteps::kIdleState);
            routine_ = StartRoutine(RollingAttackSteps::CoolDown([this] { EndRoutine(Action::Following); }));
            break;
        case Action::None:
            break;
    }
}

void HorrorDiskAttack::OnShrinkComplete() {
    // A shrink clip that ends after the disk has already reached its target changes nothing.
    if (action != Action::Disk) return;
    RollingAttackSteps::Move(*horrorEnemy, true,
                             horrorEnemy->walkSpeed * RollingAttackSteps::kRollSpeedFactor);
    SwapBodies(true);
}

void HorrorDiskAttack::SwapBodies(bool disk) {
    if (horrorEnemy->goHorror) horrorEnemy->goHorror->SetActive(!disk);
    if (horrorEnemy->goDisk) horrorEnemy->goDisk->SetActive(disk);
}

void HorrorDiskAttack::EndRoutine(Action next) {
    // Called from inside the routine that ends: it must not be stopped from within itself.
    routine_ = {};
    Enter(next);
}
