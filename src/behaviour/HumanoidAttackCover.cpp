/*
 * Drives the humanoid through a small state machine: Enter does the one-time work of a state,
 * while OnUpdate steers, turns the body and decides when to leave SeekCover. The firing and
 * rolling states have no exit in OnUpdate; they last until the humanoid's fire or roll callback
 * sends the task back to SeekCover. OnStart installs those callbacks and turns the damage chance
 * on, and OnEnd undoes both, so the two must stay paired.
 */
#include "behaviour/HumanoidAttackCover.h"

#include <glm/geometric.hpp>

#include "behaviour/EnemyTaskRoutines.h"
#include "behaviour/HumanoidAttackRoll.h"
#include "behaviour/HumanoidAttackSteps.h"
#include "behaviour/HumanoidEnemy.h"
#include "enemies/EnemyHealth.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

void HumanoidAttackCover::Fields(platform::FieldVisitor& v) {
    v("rotateSpeed", rotateSpeed);
}

void HumanoidAttackCover::OnAwake() {
    humanoidEnemy = GetComponent<HumanoidEnemy>();
}

void HumanoidAttackCover::OnStart() {
    if (!humanoidEnemy) return;
    // Each return to SeekCover picks a new cover point and a new interval.
    humanoidEnemy->actionFireComplete = [this] { Enter(AttackPlayerAction::SeekCover); };
    humanoidEnemy->actionRollComplete = [this] { Enter(AttackPlayerAction::SeekCover); };
    HumanoidAttackSteps::SetStoppingDistance(*humanoidEnemy, HumanoidAttackSteps::kCoverStoppingDistance);
    SetDamageChance(true);
    Enter(AttackPlayerAction::SeekCover);
}

platform::TaskStatus HumanoidAttackCover::OnUpdate() {
    if (!humanoidEnemy) return platform::TaskStatus::Failure;
    // Without a cover point no destination is set and the arrival test below cannot pass, so only
    // the timer ends the run.
    if (coverPoint && humanoidEnemy->agent) humanoidEnemy->agent->SetDestination(coverPoint->position());
    switch (action) {
        case AttackPlayerAction::SeekCover: {
            TurnTowardCover();
            // The timer is tested before arrival, so a run whose time is up is broken by a roll or
            // a burst even on the tick it reaches cover. With a trigger of 20.7 the run still goes
            // on at 20.7 and breaks on the first later tick.
            if (platform::Time::time > duringSeekTrigger) {
                Enter(platform::Random::Range(0, 2) == 0 ? AttackPlayerAction::RollDuringSeekCover
                                                         : AttackPlayerAction::AttackDuringSeekCover);
            } else if (coverPoint && humanoidEnemy->agent &&
                       glm::distance(humanoidEnemy->transform()->position(), coverPoint->position()) <=
                           humanoidEnemy->agent->stoppingDistance) {
                Enter(AttackPlayerAction::Shooting);
            }
            break;
        }
        case AttackPlayerAction::RollDuringSeekCover:
            TurnTowardCover();
            break;
        // Both firing states face the target, whereas the run and the roll face the cover point.
        case AttackPlayerAction::Shooting:
        case AttackPlayerAction::AttackDuringSeekCover:
            TurnTowardTarget();
            break;
        case AttackPlayerAction::None:
            break;
    }
    return platform::TaskStatus::Running;
}

void HumanoidAttackCover::OnEnd() {
    if (!humanoidEnemy) return;
    // The callbacks hold this task, so they are emptied to keep a late call from changing its
    // state after the abort.
    humanoidEnemy->actionFireComplete = nullptr;
    humanoidEnemy->actionRollComplete = nullptr;
    SetDamageChance(false);
}

void HumanoidAttackCover::Enter(AttackPlayerAction next) {
    // Entering the current state again does nothing, so the clip, cover point and interval stay as
    // they are.
    if (next == action) return;
    action = next;
    switch (next) {
        case AttackPlayerAction::SeekCover:
            coverPoint = HumanoidAttackSteps::ChooseCoverPoint();
            if (!coverPoint && !reportedNoCover_) {
                // Authored levels give their gunners cover; without it the run goes nowhere.
                reportedNoCover_ = true;
                platform::Log::Warn("HumanoidAttackCover : no cover point for ", gameObject()->name);
            }
            HumanoidAttackSteps::Run(*humanoidEnemy);
            // A run entered at 20 s gets a trigger between 20.5 and 21 s, and reaches Shooting
            // only if it arrives before that.
            duringSeekTrigger =
                platform::Time::time + platform::Random::Range(kSeekIntervalMin, kSeekIntervalMax);
            break;
        case AttackPlayerAction::Shooting:
            humanoidEnemy->PlayState(HumanoidAttackSteps::kStateNameCoverShooting);
            HumanoidAttackSteps::Stop(*humanoidEnemy);
            break;
        case AttackPlayerAction::RollDuringSeekCover:
            humanoidEnemy->PlayState(HumanoidAttackRoll::StateNameFrontRoll);
            // An earlier slide still running would move the body along with the new one.
            StopRoutine(roll_);
            roll_ = StartRoutine(HumanoidAttackSteps::DoTranslateDuringRoll(
                humanoidEnemy, HumanoidAttackRoll::StateNameFrontRoll,
                humanoidEnemy->transformRefFrontRoll.get()));
            HumanoidAttackSteps::Stop(*humanoidEnemy);
            break;
        case AttackPlayerAction::AttackDuringSeekCover:
            humanoidEnemy->PlayState(HumanoidAttackSteps::kStateNameShooting);
            HumanoidAttackSteps::Stop(*humanoidEnemy);
            break;
        case AttackPlayerAction::None:
            break;
    }
}

// Callers must have checked humanoidEnemy already; a humanoid without a health component is
// skipped.
void HumanoidAttackCover::SetDamageChance(bool on) {
    if (humanoidEnemy->enemyHealth) humanoidEnemy->enemyHealth->SetActiveDamageProb(on);
}

void HumanoidAttackCover::TurnTowardCover() {
    // The cover point itself, not lowered like a target.
    if (coverPoint)
        EnemyTaskRoutines::RotateEnemy(*humanoidEnemy, coverPoint->position(), rotateSpeed, deltaTime());
}

void HumanoidAttackCover::TurnTowardTarget() {
    EnemyTaskRoutines::RotateEnemy(*humanoidEnemy, EnemyTaskRoutines::LoweredTarget(*humanoidEnemy),
                                   rotateSpeed, deltaTime());
}
