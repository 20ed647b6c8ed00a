/*
 * Adds the clip names, speeds and ranges of class-1 creatures to the fields BehaviourEnemy
 * exposes; tasks such as BullAttack read them from here.
 */
#include "behaviour/Class1BehaviourEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void Class1BehaviourEnemy::Fields(platform::FieldVisitor& v) {
    BehaviourEnemy::Fields(v);
    v("stateNameIdle", stateNameIdle);
    v("stateNameWalk", stateNameWalk);
    v("stateNameRun", stateNameRun);
    v("walkSpeed", walkSpeed);
    v("runSpeed", runSpeed);
    v("alertRange", alertRange);
    v("callRange", callRange);
}
