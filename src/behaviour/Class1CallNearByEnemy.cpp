/*
 * Makes a class-1 creature play its optional alert and call clips and then call class-3 and
 * class-2 creatures within callRange. CallRoutine plays the clips over several frames while
 * OnUpdate turns the creature to its target and watches its health. Damage cuts the clips short
 * and sends the call at once. Both paths end in Call, whose callComplete flag keeps the call from
 * going out twice.
 */
#include "behaviour/Class1CallNearByEnemy.h"

#include "behaviour/Class1BehaviourEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"

using platform::TaskStatus;

void Class1CallNearByEnemy::Fields(platform::FieldVisitor& v) {
    v("hasAlertAnim", hasAlertAnim);
    v("stateNameSeeAlert", stateNameSeeAlert);
    v("stateNameNotSeeAlert", stateNameNotSeeAlert);
    v("hasCallAnim", hasCallAnim);
    v("stateNameCall", stateNameCall);
    v("stateNameCallEnd", stateNameCallEnd);
}

void Class1CallNearByEnemy::OnAwake() {
    class1Enemy = GetComponent<Class1BehaviourEnemy>();
    // With no separate end clip named, the call is over when the call clip itself has played
    // through.
    if (stateNameCallEnd.empty()) stateNameCallEnd = stateNameCall;
}

void Class1CallNearByEnemy::OnStart() {
    if (!class1Enemy) return;
    currentHealth = class1Enemy->NormalizedHealth();
    // The flag is not cleared on a restart, so a task that has already called succeeds without
    // playing or calling again.
    if (callComplete) {
        taskStatus = TaskStatus::Success;
        return;
    }
    taskStatus = TaskStatus::Running;
    StopRoutine(routine_);
    routine_ = StartRoutine(CallRoutine());
}

TaskStatus Class1CallNearByEnemy::OnUpdate() {
    if (!class1Enemy) return TaskStatus::Failure;
    EnemyTaskRoutines::RotateEnemy(*class1Enemy, EnemyTaskRoutines::LoweredTarget(*class1Enemy), rotateSpeed,
                                   deltaTime());
    // Health is compared with its value at this start, not with full health: a creature that
    // begins at 0.8 is interrupted only below 0.8.
    if (!callComplete && class1Enemy->NormalizedHealth() < currentHealth) {
        // Hit while calling: the call goes out now.
        StopRoutine(routine_);
        Call();
        return TaskStatus::Success;
    }
    return taskStatus;
}

void Class1CallNearByEnemy::Call() {
    EnemyTaskRoutines::CallNearByEnemy(*class1Enemy, BehaviuorEnemyClassType::Class3, class1Enemy->callRange);
    EnemyTaskRoutines::CallNearByEnemy(*class1Enemy, BehaviuorEnemyClassType::Class2, class1Enemy->callRange);
    taskStatus = TaskStatus::Success;
    callComplete = true;
}

platform::Routine Class1CallNearByEnemy::CallRoutine() {
    platform::Animator* anim = class1Enemy->anim.get();
    if (hasAlertAnim && anim) {
        class1Enemy->PlayState(class1Enemy->NormalizedHealth() < 1 ? stateNameNotSeeAlert
                                                                   : stateNameSeeAlert);
        // The frames let the animator enter the new clip; read too early, the time could belong to
        // the previous clip and end the wait at once.
        co_await platform::NextFrame{};
        co_await platform::NextFrame{};
        while (anim->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) co_await platform::NextFrame{};
    }
    if (hasCallAnim && anim) {
        class1Enemy->PlayState(stateNameCall);
        co_await platform::NextFrame{};
        co_await platform::NextFrame{};
        for (;;) {
            const platform::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
            // The name is checked too, so when the call runs through several clips, an earlier one
            // reaching its end does not finish the wait.
            if (state.IsName(stateNameCallEnd) && state.normalizedTime >= 1) break;
            co_await platform::NextFrame{};
        }
    }
    if (!callComplete) Call();
}
