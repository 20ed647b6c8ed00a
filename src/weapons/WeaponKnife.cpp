#include "weapons/WeaponKnife.h"

#include "platform/anim/Animator.h"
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

void WeaponKnife::Attack() {
    canAttack = false;
    isAttacked = true;
    WeaponReload();
    FireCharacterTrigger(*this, "AttackKnife");
    PlayFireSfx();
}

void WeaponKnife::OnTriggerEnter(platform::Collider& other) {
    EnemyDamage::Apply(*other.gameObject(), DamageSource::Knife, weaponDamage);
}

}  // namespace Zintra::Weapon
