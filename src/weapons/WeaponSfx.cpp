/*
 * Plays a weapon's sounds by name, skipping empty names and a missing audio manager, and keeps the
 * handle of the one running loop.
 */
#include "weapons/WeaponSfx.h"

#include "platform/core/FieldVisitor.h"

namespace Zintra::Weapon {

namespace {
platform::AudioManager* Audio() {
    return platform::AudioManager::Current();
}
}  // namespace

void WeaponSfx::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("fire", fire);
    v("fireLoop", fireLoop);
    v("relode", relode);
}

void WeaponSfx::OnFire() {
    if (!fire.empty() && Audio()) Audio()->PlaySound(fire);
}

void WeaponSfx::OnFireStart() {
    // Guns call this for each shot; a second loop would overwrite the handle needed to stop the
    // first.
    if (isLoopPlaying_ || fireLoop.empty() || !Audio()) return;
    loopHandle_ = Audio()->PlayLoop(fireLoop);
    isLoopPlaying_ = true;
}

void WeaponSfx::OnFireEnd() {
    if (!isLoopPlaying_) return;
    if (Audio()) Audio()->StopLoop(loopHandle_);
    loopHandle_ = {};
    isLoopPlaying_ = false;
}

void WeaponSfx::OnRelode() {
    if (!relode.empty() && Audio()) Audio()->PlaySound(relode);
}

// Stops the loop when the weapon is put away while firing.
void WeaponSfx::OnDisable() {
    OnFireEnd();
}

}  // namespace Zintra::Weapon
