#pragma once
// The grenade in hand: holding the aim stick draws the throw arc to a marker whose distance
// follows the deflection; letting go throws a grenade along that arc.
#include <vector>

#include "core/ExtraWeaponDataConfig.h"
#include "core/GameEnums.h"
#include "core/PlayerExtraWeaponData.h"
#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Routine.h"
#include "weapons/WeaponBase.h"

namespace Zintra::Weapon {

class WeaponThrowable : public WeaponBase {
    ZINTRA_COMPONENT(WeaponThrowable)
public:
    static constexpr float kMinAim = 0.3f;
    static constexpr int kArcPoints = 30;

    ExtraWeaponType extraWeaponType = ExtraWeaponType::Grenade;
    std::string weaponName;
    float weaponDamage = 0;
    float weaponThrowRange = 0;
    float weaponDamageRadius = 0;
    platform::TemplateRef prefebWeapon;  // the Grenade template
    float throwDelay = 1;
    platform::Ref<platform::Transform> targetObject;  // marker, a sibling under the character
    float launchAngle = 45;                           // degrees
    platform::Vector3 throweVelocity{0, 0, 0};
    platform::Ref<platform::LineRenderer> _line;
    platform::Vector2 aimInput{0, 0};
    bool isTrajectoryDrawn = false;
    platform::Vector3 _playerRotation{0, 0, 0};
    // The player's grenade record (count = grenades owned).
    PlayerExtraWeaponData* _playerThrowableData = nullptr;
    platform::Vector3 targetPos{0, 0, 0};

    void InitializeWeapon(const ExtraWeaponDataConfig& config);
    void AddBullets() override;
    bool CheckForWeaponThrowableStock() const;
    void ThrowBomb(const platform::Vector3& v);
    void OnGrenadeBlast();
    void SetTargetPos(float value);
    // False (and the last arc kept) when the marker is beyond the reach of the launch angle.
    bool CalculateVelocity();
    static platform::Vector3 CalculatePosition(float elapsedTime, const platform::Vector3& startPos,
                                               const platform::Vector3& velocity);
    int GrenadeCount() const;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

private:
    platform::Routine ThrowAfterDelay(platform::Vector3 velocity);
    PlayerExtraWeaponData fallbackRecord_;
};

}  // namespace Zintra::Weapon
