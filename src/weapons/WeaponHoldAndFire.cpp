/*
 * Fires one bolt when the aim stick goes from an aiming deflection straight to zero, using the
 * inherited interval and reload.
 */
#include "weapons/WeaponHoldAndFire.h"

#include "core/Constants.h"
#include "platform/core/Math.h"

namespace Zintra::Weapon {

void WeaponHoldAndFire::Update() {
    // Fires on release, so it does not wait for the fire-held flag.
    CustomUpdate();
    if (!isGunRealoding) CalculateNextFireTime();
}

void WeaponHoldAndFire::CustomUpdate() {
    const float magnitude = glm::length(GetAimDirection());
    // Reads the flag left by the previous frame, so it must run before the next line overwrites
    // it.
    if (canFire && magnitude == 0 && isTrajectoryDrawn) FireBullet();
    // The small margin accepts a full deflection whose length rounds slightly above 1.
    isTrajectoryDrawn = magnitude >= kMinAim && magnitude <= 1.0f + 1e-4f;
    if (isGunRealoding) {
        PlayFireEndSfx();
        return;
    }
    if (!isAmmoInfinite && totalClipBullets == 0 && playerWeaponData && playerWeaponData->bullets == 0)
        ShowMessage(Constants::GUN_EMPTY);
}

void WeaponHoldAndFire::FireBullet() {
    WeaponFireable::FireBullet();
    SpawnBullet(false);
}

}  // namespace Zintra::Weapon
