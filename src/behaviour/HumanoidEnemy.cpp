/*
 * Connects the humanoid's data to its behaviour tree and its clips to whichever attack is running.
 * Init copies the two health thresholds into tree variables, and the animation events are passed
 * on to callbacks that an attack can install.
 */
#include "behaviour/HumanoidEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void HumanoidEnemy::Fields(platform::FieldVisitor& v) {
    Class1BehaviourEnemy::Fields(v);
    v("transformRefFrontRoll", transformRefFrontRoll);
    v("transformRefLeftRoll", transformRefLeftRoll);
    v("transformRefRightRoll", transformRefRightRoll);
    v("isHealthLessThanForRollAttack", isHealthLessThanForRollAttack);
    v("isHealthLessThanForCoverAttack", isHealthLessThanForCoverAttack);
}

void HumanoidEnemy::Init() {
    Class1BehaviourEnemy::Init();
    if (behaviorTree) {
        // IsHealthLessThan reads its variable once, in OnAwake, so a threshold written after that
        // does not reach it.
        behaviorTree->SetVariable("isHealthLessThanForRollAttack", isHealthLessThanForRollAttack);
        behaviorTree->SetVariable("isHealthLessThanForCoverAttack", isHealthLessThanForCoverAttack);
    }
}

void HumanoidEnemy::AnimEventFireComplete() {
    // Calling an empty std::function throws, and the event may arrive while no attack is
    // listening.
    if (actionFireComplete) actionFireComplete();
}

void HumanoidEnemy::AnimEventRollComplete() {
    if (actionRollComplete) actionRollComplete();
}

void HumanoidEnemy::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventFireComplete", &HumanoidEnemy::AnimEventFireComplete);
    table.Add("AnimEventRollComplete", &HumanoidEnemy::AnimEventRollComplete);
}
