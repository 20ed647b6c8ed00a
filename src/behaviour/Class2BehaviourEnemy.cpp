/*
 * Hands the walking, striking and calling settings to the field visitor, after the base class has
 * handed over its own.
 */
#include "behaviour/Class2BehaviourEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void Class2BehaviourEnemy::Fields(platform::FieldVisitor& v) {
    BehaviourEnemy::Fields(v);
    v("stateNameWalk", stateNameWalk);
    v("stateNameAttack", stateNameAttack);
    v("walkSpeed", walkSpeed);
    v("attackRange", attackRange);
    v("callRange", callRange);
}
