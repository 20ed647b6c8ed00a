/*
 * Runs a gun's firing cycle and moves rounds between the clip and the reserve in the player's
 * record. InitializeWeapon comes first, because it sets the record pointer that firing and
 * reloading use. After that, CustomUpdate fires whenever canFire is set, FireBullet clears that
 * flag, and Update times the interval that sets it again. When the clip is empty after that
 * interval, the reload routine takes over and refills it from the reserve.
 */
#include "weapons/WeaponFireable.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/FireableMessages.h"
#include "weapons/WeaponSfx.h"

namespace Zintra::Weapon {

void WeaponFireable::Fields(platform::FieldVisitor& v) {
    WeaponBase::Fields(v);
    v("weaponType", weaponType);
    v("weaponName", weaponName);
    v("weaponClipCapacity", weaponClipCapacity);
    v("subBulletCount", subBulletCount);
    v("bulletDamage", bulletDamage);
    v("bulletMoveSpeed", bulletMoveSpeed);
    v("bulletRecoilRate", bulletRecoilRate);
    v("fireRate", fireRate);
    v("weaponReloadTime", weaponReloadTime);
    v("_bulletPool", _bulletPool);
    v("firePoint", firePoint);
    v("muzzleEffect", muzzleEffect);
    v("isAmmoInfinite", isAmmoInfinite);
}

void WeaponFireable::InitializeWeapon(const WeaponDataConfig& config) {
    weaponType = config.weaponType;
    weaponName = config.weaponName;
    bulletDamage = config.bulletDamage;
    bulletMoveSpeed = config.bulletMoveSpeed;
    bulletRecoilRate = config.weaponFireRecoilRate;
    fireRate = config.weaponFireRate;
    weaponReloadTime = config.weaponRealodTime;
    weaponClipCapacity = config.weaponBulletClipCapacity;
    subBulletCount = config.subBulletCounts;
    isAmmoInfinite = config.isAmmoInfinite;

    // The pointer refers to the stored entry itself, so later changes to its count land directly
    // in the player's data.
    if (DataManager::_instance)
        if (PlayerWeaponData* record = DataManager::_instance->playerData.GetPlayerWeaponData(weaponType))
            playerWeaponData = record;
    if (!playerWeaponData) {
        platform::Log::Error("WeaponFireable : no player record for ", weaponName,
                             ", ammunition is not kept");
        fallbackRecord_ = PlayerWeaponData{weaponType, 0, true, true};
        playerWeaponData = &fallbackRecord_;
    }

    if (_bulletPool) {
        // Allows one full clip in flight: a clip of 8 with 5 sub-bullets pools 40, and a
        // sub-bullet count of 0 counts as 1, giving 8.
        _bulletPool->ammountToPool = weaponClipCapacity * (subBulletCount > 0 ? subBulletCount : 1);
        _bulletPool->Init();
    }
    // A gun the player does not own takes nothing from its stored reserve.
    const bool owned = isAmmoInfinite || playerWeaponData->isUnlocked;
    // Tested before the clip is loaded, since loading may empty the reserve: with 5 stored and a
    // clip of 8, all 5 move to the clip and the reserve reads 0.
    if (owned && (isAmmoInfinite || playerWeaponData->bullets > 0)) canFire = true;
    if (owned)
        AssignClicpBullet();
    else
        RaiseBulletEvent();
    isWeaponIntialize = true;
}

// Refills the clip while keeping the sum of clip and reserve unchanged. With a clip of 10, 3
// loaded and 25 stored, the reserve becomes 28, then 18, and the clip 10. With only 4 stored, all
// 7 rounds go into the clip. An endless gun leaves the reserve untouched.
void WeaponFireable::AssignClicpBullet() {
    if (isAmmoInfinite) {
        totalClipBullets = weaponClipCapacity;
    } else {
        int& reserve = playerWeaponData->bullets;
        reserve += totalClipBullets;  // loaded rounds go back first
        totalClipBullets = 0;
        if (weaponClipCapacity < reserve) {
            reserve -= weaponClipCapacity;
            totalClipBullets = weaponClipCapacity;
        } else if (reserve > 0) {
            totalClipBullets = reserve;
            reserve = 0;
        }
    }
    RaiseBulletEvent();
}

void WeaponFireable::RaiseBulletEvent() const {
    EventManager::RaiseOnBulletFire(isAmmoInfinite, totalClipBullets,
                                    playerWeaponData ? playerWeaponData->bullets : 0);
}

void WeaponFireable::Update() {
    WeaponBase::Update();
    // The interval stands still during a reload, which sets canFire itself when it ends.
    if (!isGunRealoding) CalculateNextFireTime();
}

// Counts only after a shot. At 0.016 s per frame, a fireRate of 0.2 is reached on the 13th frame,
// at 0.208 s; the excess is dropped, so shots come no faster than fireRate.
void WeaponFireable::CalculateNextFireTime() {
    if (!isBulletFired) return;
    timer += platform::Time::deltaTime;
    if (timer < fireRate) return;
    timer = 0;
    isBulletFired = false;
    if (totalClipBullets > 0) canFire = true;
    // An empty clip is looked at only here, so the last shot's interval passes before the reload
    // begins.
    if (totalClipBullets == 0) CheckForReload();
}

// An endless gun empties its clip and waits for the reload like the others; only its reserve is
// not consulted.
void WeaponFireable::CheckForReload() {
    if (isAmmoInfinite || playerWeaponData->bullets > 0)
        StartRoutine(WaitAndReloadWeapon(weaponReloadTime));
    else
        canFire = false;
}

void WeaponFireable::CustomUpdate() {
    if (canFire) FireBullet();
    if (isGunRealoding) {
        // Firing may have started the loop sound, and it must not run on through the reload.
        PlayFireEndSfx();
        return;
    }
    // An endless gun never runs short, so it gets no ammunition hints.
    if (isAmmoInfinite) return;
    const int reserve = playerWeaponData->bullets;
    // The order of these tests decides the hint. With a clip of 10, 2 rounds left and some reserve
    // asks for a reload, while 2 rounds and no reserve falls through to the low ammunition hint.
    if (totalClipBullets == 0 && reserve == 0)
        ShowMessage(Constants::GUN_EMPTY);
    else if (totalClipBullets < weaponClipCapacity * 0.25f && reserve != 0)
        ShowMessage(FireableMessages::MSG_REALOD_GUN);
    else if (reserve < weaponClipCapacity)
        ShowMessage(FireableMessages::MSG_LOW_ON_AMMO);
}

void WeaponFireable::ShowMessage(const char* message) const {
    if (!GlobalUIManager::_instance) return;
    if (auto* popup = GlobalUIManager::_instance->GetView<MessagePopupView>()) popup->ShowView(message, 1);
}

// Does the bookkeeping and effects of a shot but launches nothing; an override adds the projectile
// through SpawnBullet, as WeaponHoldAndFire does.
void WeaponFireable::FireBullet() {
    canFire = false;
    isBulletFired = true;
    // Held at zero or above, because the reload check compares the count with exactly 0.
    totalClipBullets = std::max(0, totalClipBullets - 1);
    RaiseBulletEvent();
    if (muzzleEffect) muzzleEffect->Play();
    PlayFireSfx();
    PlayFireStartSfx();
}

void WeaponFireable::SpawnBullet(bool withSpread) {
    if (!_bulletPool) return;
    Bullet* bullet = _bulletPool->GetPooledObject();
    if (!bullet) return;
    platform::GameObject* go = bullet->gameObject();
    go->SetActive(false);  // a bullet still in flight is taken over and starts a new life
    bullet->isBulletHit = false;
    bullet->damage = bulletDamage;
    bullet->bulletPool = _bulletPool.get();
    bullet->moveSpeed = bulletMoveSpeed;
    platform::Transform* muzzle = firePoint ? firePoint.get() : transform();
    go->transform()->SetParent(nullptr, true);
    // Direction comes from the weapon and position from the muzzle. With a recoil rate of 5 and a
    // yaw of 90, the bullet leaves somewhere between 85 and 95 degrees.
    platform::Vector3 euler = transform()->eulerAngles();
    if (withSpread) euler.y += platform::Random::Range(-bulletRecoilRate, bulletRecoilRate);
    go->transform()->SetPositionAndRotation(muzzle->position(), platform::math::Euler(euler));
    // Switched on last, so the bullet is not active with the damage, speed or position of its
    // previous life.
    go->SetActive(true);
}

// The two waits add up to the full time: 2 s gives sounds at 0 and 1.25 s and ends at 2 s. A
// reload shorter than the lead has a first wait of 0. Rounds move only at the end.
platform::Routine WeaponFireable::WaitAndReloadWeapon(float time) {
    EventManager::RaiseOnWeaponReload(time);
    // A manual reload can begin while the gun is still ready to fire, so firing is blocked here.
    canFire = false;
    isGunRealoding = true;
    if (sfx) sfx->OnRelode();
    co_await platform::WaitForSeconds{std::max(0.0f, time - kReloadSecondSoundLead)};
    if (sfx) sfx->OnRelode();
    co_await platform::WaitForSeconds{std::min(time, kReloadSecondSoundLead)};
    canFire = true;
    isGunRealoding = false;
    AssignClicpBullet();
}

void WeaponFireable::CustomReload() {
    // Keeps a second reload routine from starting beside a running one.
    if (isGunRealoding || !playerWeaponData) return;
    if (totalClipBullets < weaponClipCapacity && playerWeaponData->bullets != 0)
        StartRoutine(WaitAndReloadWeapon(weaponReloadTime));
}

void WeaponFireable::OnEnable() {
    if (isGunRealoding) {  // hidden in the middle of a reload: it is done by now
        canFire = true;
        isGunRealoding = false;
        AssignClicpBullet();
    }
    // Until InitializeWeapon has run there are no meaningful counts to announce.
    if (isWeaponIntialize) RaiseBulletEvent();
}

// Unloads the clip into the reserve; zeroing the clip makes a repeated call add nothing.
void WeaponFireable::RestoreBullets() {
    if (isAmmoInfinite || totalClipBullets <= 0) return;
    playerWeaponData->bullets += totalClipBullets;
    totalClipBullets = 0;
}

void WeaponFireable::OnDestroy() {
    // Leaving the world with rounds loaded (the game closed in the middle of a level): they are
    // still the player's, and no later save would write them.
    if (isAmmoInfinite || totalClipBullets <= 0 || !DataManager::_instance) return;
    // The pointer is compared before anything is written through it. The fallback record, or an
    // entry that is no longer the stored one, fails the test and nothing is saved.
    if (DataManager::_instance->playerData.GetPlayerWeaponData(weaponType) != playerWeaponData) return;
    RestoreBullets();
    DataManager::_instance->SavePlayerData();
}

void WeaponFireable::SetRestAreaData() {
    // Must come before isAmmoInfinite is set: the player's own rounds go back to the reserve,
    // while on a repeated call the free rounds are not added. With 4 loaded and 20 stored, the
    // record ends at 24.
    if (playerWeaponData) playerWeaponData->bullets += isAmmoInfinite ? 0 : totalClipBullets;
    totalClipBullets = 0;
    canFire = true;
    isAmmoInfinite = true;
    AssignClicpBullet();
}

// Adds no rounds itself; it announces the counts as they stand.
void WeaponFireable::AddBullets() {
    RaiseBulletEvent();
}

void WeaponFireable::PlayFireSfx() {
    if (sfx) sfx->OnFire();
}
void WeaponFireable::PlayFireStartSfx() {
    if (sfx) sfx->OnFireStart();
}
void WeaponFireable::PlayFireEndSfx() {
    if (sfx) sfx->OnFireEnd();
}

std::string WeaponFireable::ReturnCurrentBullet() const {
    if (isAmmoInfinite) return std::to_string(totalClipBullets);
    return std::to_string(totalClipBullets) + "/" +
           std::to_string(playerWeaponData ? playerWeaponData->bullets : 0);
}

// With a clip of 10, low means 1 round or none. Clips below 2 are left out, as a single-round
// weapon would count as low after each shot.
bool WeaponFireable::IsWeaponAmmoLow() const {
    return weaponClipCapacity >= 2 && totalClipBullets < weaponClipCapacity * 0.2f;
}

}  // namespace Zintra::Weapon
