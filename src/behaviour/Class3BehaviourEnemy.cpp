/*
 * Hands the animation state names, the walk speed and the three ranges to the field visitor, after
 * the base class has handed over its own.
 */
#include "behaviour/Class3BehaviourEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void Class3BehaviourEnemy::Fields(platform::FieldVisitor& v) {
    BehaviourEnemy::Fields(v);
    v("stateNameWalk", stateNameWalk);
    v("stateNameAttack", stateNameAttack);
    v("stateNameJump", stateNameJump);
    v("stateNameSumersault", stateNameSumersault);
    v("walkSpeed", walkSpeed);
    v("attackRange", attackRange);
    v("alertRange", alertRange);
    v("callRange", callRange);
}
