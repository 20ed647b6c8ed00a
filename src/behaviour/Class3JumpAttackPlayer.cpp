/*
 * Each tick renews the destination, advances the hop timer and tests the reach. Out of reach, the
 * jump state is played again whenever the timer is due; in reach, the creature turns and, if
 * canAttack allows, starts a somersault. Two routines then run side by side: Blow times the
 * landing collider and AttackCooldown gives canAttack back.
 */
#include "behaviour/Class3JumpAttackPlayer.h"

#include "behaviour/Class3BehaviourEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"

void Class3JumpAttackPlayer::Fields(platform::FieldVisitor& v) {
    v("attackInterval", attackInterval);
    v("jumpIntervalTime", jumpIntervalTime);
    v("colider", colider);
}

void Class3JumpAttackPlayer::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
    thisTransform = transform();
    boxCollider = GetComponent<platform::BoxCollider>();
    // An empty path skips the lookup without an error. A path that yields no collider is logged,
    // and the somersault still runs without it.
    if (!colider.empty() && thisTransform) {
        platform::Transform* blow = thisTransform->Find(colider);
        if (blow) blowCollider_ = blow->gameObject()->GetComponent<platform::Collider>();
        if (!blowCollider_) platform::Log::Error("Class3JumpAttackPlayer : no collider at ", colider);
    }
}

void Class3JumpAttackPlayer::OnStart() {
    canAttack = true;
    isJumpAttackDone = true;
    if (!class3Enemy) return;
    class3Enemy->PlayState(class3Enemy->stateNameJump);
    if (class3Enemy->agent) class3Enemy->agent->speed = class3Enemy->walkSpeed;
}

platform::TaskStatus Class3JumpAttackPlayer::OnUpdate() {
    if (!class3Enemy) return platform::TaskStatus::Failure;
    if (class3Enemy->agent) class3Enemy->agent->SetDestination(class3Enemy->currentAttackableTargetPosition);
    // The timer also counts in reach: after 5 s there with a 2 s interval, the creature hops as
    // soon as it is out of reach again, and then every 2 s.
    tempJumpTimer += deltaTime();
    const bool inReach = EnemyTaskRoutines::IsInReach(*class3Enemy);
    if (inReach) {
        EnemyTaskRoutines::RotateEnemy(*class3Enemy, class3Enemy->currentAttackableTargetPosition,
                                       rotateSpeed, deltaTime());
        if (canAttack) {
            canAttack = false;
            StartJumpAttack();
        }
    }
    // During the somersault's first second a hop would replace its animation.
    if (!isJumpAttackDone) return platform::TaskStatus::Running;
    if (!inReach && tempJumpTimer >= jumpIntervalTime.Get()) {
        tempJumpTimer = 0;
        class3Enemy->PlayState(class3Enemy->stateNameJump);
    }
    return platform::TaskStatus::Running;
}

void Class3JumpAttackPlayer::StartJumpAttack() {
    class3Enemy->PlayState(class3Enemy->stateNameSumersault);
    StartRoutine(Blow());
    // The cooldown counts from the take-off: with an interval of 3 s and the landing at 1 s, the
    // next somersault can start 2 s after the landing.
    StartRoutine(AttackCooldown());
}

platform::Routine Class3JumpAttackPlayer::Blow() {
    isJumpAttackDone = false;
    co_await platform::WaitForSeconds{1};
    if (boxCollider) boxCollider->SetEnabled(true);
    isJumpAttackDone = true;
    if (blowCollider_) blowCollider_->SetEnabled(true);
    // The landing collider is on from 1 s to 1.5 s after the take-off.
    co_await platform::WaitForSeconds{0.5f};
    if (blowCollider_) blowCollider_->SetEnabled(false);
}

platform::Routine Class3JumpAttackPlayer::AttackCooldown() {
    co_await platform::WaitForSeconds{attackInterval.Get()};
    canAttack = true;
}
