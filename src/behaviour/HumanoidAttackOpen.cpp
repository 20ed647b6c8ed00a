/*
 * Switches the humanoid between running at its target and standing to fire. OnUpdate makes the
 * change to Shooting once the target is in reach, while the change back comes from the fire
 * callback that OnStart installs and OnEnd empties.
 */
#include "behaviour/HumanoidAttackOpen.h"

#include "behaviour/EnemyTaskRoutines.h"
#include "behaviour/HumanoidAttackSteps.h"
#include "behaviour/HumanoidEnemy.h"
#include "platform/core/FieldVisitor.h"
#include "platform/nav/NavMeshAgent.h"

void HumanoidAttackOpen::Fields(platform::FieldVisitor& v) {
    v("rotateSpeed", rotateSpeed);
}

void HumanoidAttackOpen::OnAwake() {
    humanoidEnemy = GetComponent<HumanoidEnemy>();
}

void HumanoidAttackOpen::OnStart() {
    if (!humanoidEnemy) return;
    humanoidEnemy->actionFireComplete = [this] { Enter(AttackPlayerAction::Following); };
    HumanoidAttackSteps::SetStoppingDistance(*humanoidEnemy, HumanoidAttackSteps::kOpenStoppingDistance);
    // A task aborted while Shooting still holds that state, so this puts it back to running.
    Enter(AttackPlayerAction::Following);
}

platform::TaskStatus HumanoidAttackOpen::OnUpdate() {
    if (!humanoidEnemy) return platform::TaskStatus::Failure;
    if (humanoidEnemy->agent)
        humanoidEnemy->agent->SetDestination(humanoidEnemy->currentAttackableTargetPosition);
    // Reach matters only while Following; a target that backs off during a burst does not end it.
    if (action == AttackPlayerAction::Following && EnemyTaskRoutines::IsInReach(*humanoidEnemy))
        Enter(AttackPlayerAction::Shooting);
    EnemyTaskRoutines::RotateEnemy(*humanoidEnemy, EnemyTaskRoutines::LoweredTarget(*humanoidEnemy),
                                   rotateSpeed, deltaTime());
    return platform::TaskStatus::Running;
}

void HumanoidAttackOpen::OnEnd() {
    if (humanoidEnemy) humanoidEnemy->actionFireComplete = nullptr;
}

void HumanoidAttackOpen::Enter(AttackPlayerAction next) {
    // A repeated entry is ignored, so the clip is not played again.
    if (next == action) return;
    action = next;
    switch (next) {
        case AttackPlayerAction::Following:
            HumanoidAttackSteps::Run(*humanoidEnemy);
            break;
        case AttackPlayerAction::Shooting:
            humanoidEnemy->PlayState(HumanoidAttackSteps::kStateNameShooting);
            HumanoidAttackSteps::Stop(*humanoidEnemy);
            break;
        case AttackPlayerAction::None:
            break;
    }
}
