#pragma once
// A melee weapon: swings while fire is held, once per cool-down.
#include <string>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Routine.h"
#include "weapons/WeaponBase.h"

namespace Zintra::Weapon {

class WeaponHittable : public WeaponBase {
    ZINTRA_COMPONENT(WeaponHittable)
public:
    // The character leaves the fire flag alone while a melee weapon is in hand, so the weapon
    // reads the aim stick itself with the same threshold the guns use.
    static constexpr float kFireThreshold = 0.75f;

    WeaponType weaponType = WeaponType::Knife;
    std::string weaponName;
    int weaponClipCapacity = 0;
    float weaponDamage = 0;
    float weaponReloadTime = 0;  // seconds between attacks
    platform::Ref<platform::ParticleSystem> weaponsEffect;

    virtual void Attack() {}
    void WeaponReload();

    void PlayFireSfx() override;
    void CustomUpdate() override;
    void InitializeWeapon(const WeaponDataConfig& config) override;
    void SetRestAreaData() override;

    bool CanAttack() const { return canAttack; }
    bool IsGunRealoding() const { return isGunRealoding; }

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
    void OnEnable() override;

protected:
    platform::Routine CoolDown(float time);
    bool canReload = false;
    bool canAttack = true;
    bool isAttacked = false;
    bool isAmmoInfinite = false;
    bool isGunRealoding = false;
    bool isWeaponIntialize = false;
    float timer = 0;
};

}  // namespace Zintra::Weapon
