#pragma once
// A gun: a clip loaded from the stored reserve, a fire interval, automatic and manual reloads.
// Rounds outside the clip live in the player's record, so they outlast the level.
#include <string>

#include "core/GameEnums.h"
#include "core/PlayerWeaponData.h"
#include "platform/Fwd.h"
#include "platform/core/Routine.h"
#include "weapons/WeaponBase.h"

namespace Zintra::Weapon {

class BulletPool;
class Bullet;

class WeaponFireable : public WeaponBase {
    ZINTRA_COMPONENT(WeaponFireable)
public:
    // Time before the end of a reload at which the reload sound plays again (the magazine goes in).
    static constexpr float kReloadSecondSoundLead = 0.75f;

    WeaponType weaponType = WeaponType::Pistol;
    std::string weaponName;
    int weaponClipCapacity = 0;
    int subBulletCount = 0;
    float bulletDamage = 0;
    float bulletMoveSpeed = 1;
    float bulletRecoilRate = 0;  // spread half-angle, degrees
    float fireRate = 0;          // seconds between shots
    float weaponReloadTime = 0;
    platform::Ref<BulletPool> _bulletPool;
    platform::Ref<platform::Transform> firePoint;
    platform::Ref<platform::ParticleSystem> muzzleEffect;
    bool canReload = false;
    bool canFire = false;
    bool isBulletFired = false;
    bool isAmmoInfinite = false;
    bool isGunRealoding = false;
    bool isWeaponIntialize = false;
    float timer = 0;
    int totalClipBullets = 0;
    // The stored record of this weapon type (a live entry of the player's record).
    PlayerWeaponData* playerWeaponData = nullptr;

    virtual void FireBullet();

    void AddBullets() override;
    void RestoreBullets() override;
    void PlayFireSfx() override;
    void PlayFireStartSfx() override;
    void PlayFireEndSfx() override;
    void CustomUpdate() override;
    void InitializeWeapon(const WeaponDataConfig& config) override;
    void SetRestAreaData() override;
    void CustomReload() override;
    std::string ReturnCurrentBullet() const override;
    bool IsWeaponAmmoLow() const;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    void AssignClicpBullet();
    void CalculateNextFireTime();
    void CheckForReload();
    void RaiseBulletEvent() const;
    void ShowMessage(const char* message) const;
    // Takes the next pooled bullet and sends it out of the muzzle; spread adds a random yaw.
    void SpawnBullet(bool withSpread);
    platform::Routine WaitAndReloadWeapon(float time);

private:
    PlayerWeaponData fallbackRecord_;  // only when the game has no player record (tools, tests)
};

}  // namespace Zintra::Weapon
