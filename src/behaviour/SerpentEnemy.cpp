#include "behaviour/SerpentEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void SerpentEnemy::Fields(platform::FieldVisitor& v) {
    Class2BehaviourEnemy::Fields(v);
    v("isHealthLessThanForRollAttack", isHealthLessThanForRollAttack);
}

void SerpentEnemy::Init() {
    Class2BehaviourEnemy::Init();
    // The roll's variable is spelled with a capital I in the trees.
    if (behaviorTree)
        behaviorTree->SetVariable("IsHealthLessThanForRollAttack", isHealthLessThanForRollAttack);
}
