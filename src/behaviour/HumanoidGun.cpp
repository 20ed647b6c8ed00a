/*
 * Turns the animation events of the humanoid's clips into shots, light and sound. The flash runs
 * as a routine whose handle is kept in flash_, so that a new shot can replace the one still
 * burning.
 */
#include "behaviour/HumanoidGun.h"

#include "enemies/FireEnemyBullet.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void HumanoidGun::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("bullet", bullet);
    v("muzzleFlash", muzzleFlash);
    v("flashSeconds", flashSeconds);
    v("shotSound", shotSound);
    v("rollSound", rollSound);
}

void HumanoidGun::AnimEventShoot() {
    if (bullet) bullet->Fire();
    Play(shotSound);
    if (!muzzleFlash) return;
    // Without this the older timer would darken the newer flash: for shots 0.05 s apart and a 0.07
    // s flash, after 0.02 s.
    StopRoutine(flash_);
    flash_ = StartRoutine(Flash());
}

void HumanoidGun::AnimEventRollStart() {
    Play(rollSound);
}

platform::Routine HumanoidGun::Flash() {
    muzzleFlash->SetActive(true);
    co_await platform::WaitForSeconds{flashSeconds};
    // The object may have been destroyed during the wait, so it is tested again.
    if (muzzleFlash) muzzleFlash->SetActive(false);
}

void HumanoidGun::Play(const std::string& sound) {
    auto* audio = platform::AudioManager::Current();
    if (audio && !sound.empty()) audio->PlayAt(sound, *transform());
}

void HumanoidGun::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventShoot", &HumanoidGun::AnimEventShoot);
    table.Add("AnimEventRollStart", &HumanoidGun::AnimEventRollStart);
}
