/*
 * Forwards walk, attack and death requests to animator bools whose names come from the template,
 * all through SetBool. The attack bool is also cleared by the animation event declared in the
 * header.
 */
#include "enemies/AIEnemyAnimatorHandler.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"

void AIEnemyAnimatorHandler::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_animator", _animator);
    v("walkAnimation", walkAnimation);
    v("attackAnimation", attackAnimation);
    v("deathAnimation", deathAnimation);
}

void AIEnemyAnimatorHandler::Awake() {
    if (!_animator) _animator = GetComponent<platform::Animator>();
}

void AIEnemyAnimatorHandler::SetWalk(bool value) {
    SetBool(walkAnimation, value);
}
void AIEnemyAnimatorHandler::SetAttack(bool value) {
    SetBool(attackAnimation, value);
}
void AIEnemyAnimatorHandler::SetDeath(bool value) {
    SetBool(deathAnimation, value);
}

void AIEnemyAnimatorHandler::SetBool(const std::string& name, bool value) {
    // A template without one of the three bools can leave its name empty, which turns that setter
    // into a no-op.
    if (_animator && !name.empty()) _animator->SetBool(name, value);
}
