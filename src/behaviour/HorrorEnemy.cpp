/*
 * Hands the disk attack's health threshold to the behaviour tree and relays the shrink clip's
 * event to the callback that HorrorDiskAttack sets while it runs.
 */
#include "behaviour/HorrorEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void HorrorEnemy::Fields(platform::FieldVisitor& v) {
    Class2BehaviourEnemy::Fields(v);
    v("goHorror", goHorror);
    v("goDisk", goDisk);
    v("isHealthLessThanForDiskAttack", isHealthLessThanForDiskAttack);
}

void HorrorEnemy::Init() {
    Class2BehaviourEnemy::Init();
    if (behaviorTree)
        behaviorTree->SetVariable("isHealthLessThanForDiskAttack", isHealthLessThanForDiskAttack);
}

void HorrorEnemy::AnimEventShrinkComplete() {
    // Empty once the disk attack has ended, and calling an empty function would throw.
    if (actionShrinkComplete) actionShrinkComplete();
}

void HorrorEnemy::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventShrinkComplete", &HorrorEnemy::AnimEventShrinkComplete);
}
