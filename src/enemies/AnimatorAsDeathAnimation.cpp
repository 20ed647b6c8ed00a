/*
 * Plays the configured state from its beginning, then waits before handing the body over to
 * physics, so the animation is seen before the body drops.
 */
#include "enemies/AnimatorAsDeathAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void AnimatorAsDeathAnimation::Fields(platform::FieldVisitor& v) {
    AIEnemyDeathAnimation::Fields(v);
    v("animator", animator);
    v("stateName", stateName);
    v("bcMain", bcMain);
    v("waitForDisableCollider", waitForDisableCollider);
    v("rbMain", rbMain);
    v("agent", agent);
}

void AnimatorAsDeathAnimation::PlayEnemyDeathAnimation() {
    if (animator) animator->Play(stateName, 0, platform::Animator::kFromStart);
    StartRoutine(LetBodyFall());
}

platform::Routine AnimatorAsDeathAnimation::LetBodyFall() {
    co_await platform::WaitForSeconds{waitForDisableCollider};
    if (bcMain) bcMain->SetEnabled(false);
    // With its collider already off, the freed rigidbody is not held up by it, and disabling the
    // agent stops navigation from moving the body as well.
    if (rbMain) rbMain->isKinematic = false;
    if (agent) agent->SetEnabled(false);
}
