/*
 * Holds what the bull's tasks share: scene references, health thresholds and three callback slots.
 * Animation events arrive here and are passed to whichever task has filled the matching slot, so
 * the tasks need not receive clip events themselves. Init prepares the axe burst and hands the
 * thresholds to the behaviour tree.
 */
#include "behaviour/BullEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

void BullEnemy::Fields(platform::FieldVisitor& v) {
    Class1BehaviourEnemy::Fields(v);
    v("transformAttackRef", transformAttackRef);
    v("transformAttackDashRef", transformAttackDashRef);
    v("goBull", goBull);
    v("goBison", goBison);
    v("animBison", animBison);
    v("bcForBison", bcForBison);
    v("bcCenter", bcCenter);
    v("bcSize", bcSize);
    v("psAxeCenterAttack", psAxeCenterAttack);
    v("maskPlayer", maskPlayer);
    v("psConversion", psConversion);
    v("isHealthLessThanForBisonAttack", isHealthLessThanForBisonAttack);
    v("isHealthLessThanForBullDashAttack", isHealthLessThanForBullDashAttack);
}

void BullEnemy::Init() {
    Class1BehaviourEnemy::Init();
    // The impact burst is placed in the world at each blow, so it must not ride on the bull.
    if (psAxeCenterAttack) psAxeCenterAttack->transform()->SetParent(nullptr);
    if (behaviorTree) {
        // The thresholds are copied into the tree once, at Init, so changing the fields afterwards
        // does not by itself change the tree's variables.
        behaviorTree->SetVariable("isHealthLessThanForBisonAttack", isHealthLessThanForBisonAttack);
        behaviorTree->SetVariable("isHealthLessThanForBullDashAttack", isHealthLessThanForBullDashAttack);
    }
}

void BullEnemy::AnimEventAttackComplete() {
    // The slot is empty while no attack task is running, and an event that arrives then is
    // ignored.
    if (actionAttackComplete) actionAttackComplete();
}

void BullEnemy::AnimEventBisonAttackComplete() {
    if (actionBisonAttackComplete) actionBisonAttackComplete();
}

void BullEnemy::AnimEventBisonAttackGestureComplete() {
    if (actionBisonAttackGestureComplete) actionBisonAttackGestureComplete();
}

void BullEnemy::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventAttackComplete", &BullEnemy::AnimEventAttackComplete);
    // The bison events are accepted here as well as on BisonBodyEvents, and both routes end in the
    // same callbacks.
    table.Add("AnimEventBisonAttackComplete", &BullEnemy::AnimEventBisonAttackComplete);
    table.Add("AnimEventBisonAttackGestureComplete", &BullEnemy::AnimEventBisonAttackGestureComplete);
}
