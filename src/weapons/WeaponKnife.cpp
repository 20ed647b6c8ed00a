/*
 * Times a knife swing and decides which contacts deal damage. Attack starts the clock, the
 * cool-down and the animation; Update advances the clock, and the trigger callbacks ask it whether
 * the blade is out. The list of ids, emptied at each new swing, limits a swing to one successful
 * hit per object.
 */
#include "weapons/WeaponKnife.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/PlayerAnimationHandler.h"
#include "weapons/EnemyDamage.h"

namespace Zintra::Weapon {

namespace {
// The character's body animators: the knife hangs under the character, next to its body.
void FireCharacterTrigger(platform::Component& weapon, const char* trigger) {
    platform::Transform* character = weapon.transform()->parent();
    if (!character) return;
    auto* handler = character->gameObject()->GetComponentInChildren<PlayerAnimationHandler>(true);
    if (!handler) return;
    for (auto& animator : handler->_animators)
        if (animator && animator->gameObject()->activeSelf()) animator->SetTrigger(trigger);
}
}  // namespace

void WeaponKnife::Fields(platform::FieldVisitor& v) {
    WeaponHittable::Fields(v);
    v("hitDelay", hitDelay);
    v("hitDuration", hitDuration);
}

void WeaponKnife::Attack() {
    canAttack = false;
    isAttacked = true;
    swingTime_ = 0;
    hitThisSwing_.clear();
    WeaponReload();
    FireCharacterTrigger(*this, "AttackKnife");
    PlayFireSfx();
}

// With a delay of 0.1 and a duration of 0.2, the blade is out from 0.1 s up to, but not including,
// 0.3 s.
bool WeaponKnife::IsBladeOut() const {
    return swingTime_ >= hitDelay && swingTime_ < hitDelay + hitDuration;
}

void WeaponKnife::Update() {
    // Advanced before the base step, so a swing started there begins at 0 and not one frame in.
    if (IsSwinging()) {
        swingTime_ += platform::Time::deltaTime;
        if (swingTime_ >= hitDelay + hitDuration) swingTime_ = -1;
    }
    WeaponHittable::Update();  // may start the next swing
}

void WeaponKnife::OnEnable() {
    WeaponHittable::OnEnable();
    swingTime_ = -1;
}

void WeaponKnife::OnDisable() {
    swingTime_ = -1;
}

void WeaponKnife::OnTriggerEnter(platform::Collider& other) {
    // During a swing the swing itself deals the blow, once.
    if (IsSwinging()) {
        if (IsBladeOut()) HitOnce(*other.gameObject());
        return;
    }
    EnemyDamage::Apply(*other.gameObject(), DamageSource::Knife, weaponDamage);
}

// Catches objects that entered the volume before the blade came out, for which no new enter call
// arrives.
void WeaponKnife::OnTriggerStay(platform::Collider& other) {
    if (IsBladeOut()) HitOnce(*other.gameObject());
}

void WeaponKnife::HitOnce(platform::GameObject& target) {
    const std::int64_t id = target.GetInstanceID();
    if (std::find(hitThisSwing_.begin(), hitThisSwing_.end(), id) != hitThisSwing_.end()) return;
    // Only a successful hit is remembered, so a target that took no damage can be tried again in
    // the same swing.
    if (EnemyDamage::Apply(target, DamageSource::Knife, weaponDamage)) hitThisSwing_.push_back(id);
}

}  // namespace Zintra::Weapon
