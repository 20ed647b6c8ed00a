/*
 * Gives weapons a common aim source and a per-frame gate: CustomUpdate runs while isValidInput
 * holds, and PlayFireEndSfx on the other frames.
 */
#include "weapons/WeaponBase.h"

#include "platform/core/FieldVisitor.h"
#include "player/BaseInput.h"
#include "player/InputManager.h"
#include "weapons/WeaponSfx.h"

namespace Zintra::Weapon {

void WeaponBase::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("isValidInput", isValidInput);
    v("objectWeaponTrajectory", objectWeaponTrajectory);
    v("sfx", sfx);
    v("playerAimGap", playerAimGap);
}

platform::Vector2 WeaponBase::GetAimDirection() {
    // A source set here takes precedence, so the weapon can be aimed without the input manager.
    if (aimDirectionSource) return aimDirectionSource();
    InputManager* manager = InputManager::_instance;
    if (!manager || !manager->input) return {0, 0};
    return manager->input->GetAimDirection();
}

void WeaponBase::Update() {
    if (isValidInput)
        CustomUpdate();
    else
        PlayFireEndSfx();
}

}  // namespace Zintra::Weapon
