/*
 * Cycles the humanoid through a run to the target, a random roll and a burst. The only change
 * OnUpdate makes is to start the roll once the target is in reach; the roll callback then leads to
 * Shooting and the fire callback back to Following, so both must be set for the cycle to close.
 * OnStart sets them and OnEnd empties them.
 */
#include "behaviour/HumanoidAttackRoll.h"

#include "behaviour/EnemyTaskRoutines.h"
#include "behaviour/HumanoidAttackSteps.h"
#include "behaviour/HumanoidEnemy.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

std::string HumanoidAttackRoll::StateName(RollType type) {
    switch (type) {
        case RollType::Front:
            return StateNameFrontRoll;
        case RollType::Left:
            return StateNameLeftRoll;
        case RollType::Right:
            return StateNameRightRoll;
        case RollType::None:
            break;
    }
    return {};
}

// Uses the same type as StateName, so that the clip and the end point of a roll agree.
platform::Transform* HumanoidAttackRoll::RollReference(const HumanoidEnemy& humanoid, RollType type) {
    switch (type) {
        case RollType::Front:
            return humanoid.transformRefFrontRoll.get();
        case RollType::Left:
            return humanoid.transformRefLeftRoll.get();
        case RollType::Right:
            return humanoid.transformRefRightRoll.get();
        case RollType::None:
            break;
    }
    return nullptr;
}

void HumanoidAttackRoll::Fields(platform::FieldVisitor& v) {
    v("rotateSpeed", rotateSpeed);
}

void HumanoidAttackRoll::OnAwake() {
    humanoidEnemy = GetComponent<HumanoidEnemy>();
}

void HumanoidAttackRoll::OnStart() {
    if (!humanoidEnemy) return;
    HumanoidAttackSteps::SetStoppingDistance(*humanoidEnemy, HumanoidAttackSteps::kOpenStoppingDistance);
    // A restart after an abort in mid-roll or mid-burst goes back to running here.
    Enter(AttackPlayerAction::Following);
    humanoidEnemy->actionFireComplete = [this] { Enter(AttackPlayerAction::Following); };
    humanoidEnemy->actionRollComplete = [this] { Enter(AttackPlayerAction::Shooting); };
}

platform::TaskStatus HumanoidAttackRoll::OnUpdate() {
    if (!humanoidEnemy) return platform::TaskStatus::Failure;
    if (humanoidEnemy->agent)
        humanoidEnemy->agent->SetDestination(humanoidEnemy->currentAttackableTargetPosition);
    if (action == AttackPlayerAction::Following && EnemyTaskRoutines::IsInReach(*humanoidEnemy))
        Enter(AttackPlayerAction::Rolling);
    // Mid-roll the body keeps its line.
    if (action != AttackPlayerAction::Rolling)
        EnemyTaskRoutines::RotateEnemy(*humanoidEnemy, EnemyTaskRoutines::LoweredTarget(*humanoidEnemy),
                                       rotateSpeed, deltaTime());
    return platform::TaskStatus::Running;
}

void HumanoidAttackRoll::OnEnd() {
    if (!humanoidEnemy) return;
    // Both callbacks hold this task; once emptied, a clip that ends after the abort cannot move it
    // to another state.
    humanoidEnemy->actionFireComplete = nullptr;
    humanoidEnemy->actionRollComplete = nullptr;
}

void HumanoidAttackRoll::Enter(AttackPlayerAction next) {
    // Entering the current state again is ignored, so a second request while Rolling draws no new
    // roll.
    if (next == action) return;
    action = next;
    switch (next) {
        case AttackPlayerAction::Following:
            HumanoidAttackSteps::Run(*humanoidEnemy);
            break;
        case AttackPlayerAction::Rolling:
            StartRoll();
            HumanoidAttackSteps::Stop(*humanoidEnemy);
            break;
        case AttackPlayerAction::Shooting:
            humanoidEnemy->PlayState(HumanoidAttackSteps::kStateNameShooting);
            HumanoidAttackSteps::Stop(*humanoidEnemy);
            break;
        case AttackPlayerAction::None:
            break;
    }
}

void HumanoidAttackRoll::StartRoll() {
    // Draws 1, 2 or 3, the values of Front, Left and Right: a 2 plays LeftRoll and slides toward
    // transformRefLeftRoll.
    rollType = static_cast<RollType>(platform::Random::Range(1, 4));
    const std::string stateName = StateName(rollType);
    if (stateName.empty()) return;
    humanoidEnemy->PlayState(stateName);
    // The previous slide is stopped first so that two do not move the body at once.
    StopRoutine(roll_);
    roll_ = StartRoutine(HumanoidAttackSteps::DoTranslateDuringRoll(humanoidEnemy, stateName,
                                                                    RollReference(*humanoidEnemy, rollType)));
}
