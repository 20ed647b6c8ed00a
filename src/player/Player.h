#pragma once
// The player character: turns the input's two directions into walking, facing and the fire-held
// flag of the weapon in hand, owns the scene's weapons and switches between them and the grenade,
// drives the body's animator parameters and keeps the revive shield.
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Zintra::Weapon {
class WeaponBase;
class WeaponFireable;
class WeaponThrowable;
class Trajectory;
}  // namespace Zintra::Weapon
class PlayerAnimationHandler;
class PlayerHealth;

class Player : public platform::Component {
    ZINTRA_COMPONENT(Player)
public:
    // Degrees per radian, as the facing rules state it.
    static constexpr float kRadToDeg = 57.29578f;
    static constexpr float kFallSpeed = 9.81f;
    static constexpr float kFallenDepth = 4;  // this far below where it last stood, it fell out
    static constexpr float kFireThreshold = 0.75f;
    static constexpr float kMinSpeedFactor = 0.3f;

    float speed = 6;
    platform::Ref<PlayerAnimationHandler> playerAnimationHandler;
    platform::Ref<Zintra::Weapon::WeaponFireable> currentWeapon;
    platform::Ref<Zintra::Weapon::WeaponThrowable> currentGrenade;
    platform::Ref<Zintra::Weapon::Trajectory> trajectory;
    platform::Ref<platform::Transform> gunParent;
    platform::Ref<platform::Transform> grenadeParent;
    int currentGunIndex = 0;
    bool isGrenadeSelected = false;
    platform::Ref<PlayerHealth> _playerHealth;
    platform::Ref<platform::CharacterController> _characterController;
    platform::Ref<platform::GameObject> shieldObject;
    platform::Ref<platform::GameObject> objectArmour;
    platform::Ref<platform::Transform> cameraFollowTarget;
    platform::Ref<platform::Transform> rescueNpcFollowTarget;
    bool isPlayerImmune = false;
    bool canThrowBomb = false;
    bool isInit = false;
    bool isFootStepSoundPlaying = false;
    platform::Vector3 movement{0, 0, 0};
    platform::Vector3 _playerRotation{0, 0, 0};
    std::vector<platform::Ref<Zintra::Weapon::WeaponBase>> listWeaponBase;
    std::vector<platform::Ref<Zintra::Weapon::WeaponThrowable>> listWeaponThrowables;
    platform::Ref<platform::Transform> transformAudioListener;
    platform::AudioHandle footstepLoop;

    void Init(bool isRestArea);
    void ChangeGunToNext(bool setAsLastSelectedWeapon);
    void ChangeGunTo(int index, bool setAsLastSelectedWeapon);
    void ChangeGunToForcefully(int index, bool setAsLastSelectedWeapon);
    void ChangeGun(int index, bool setAsLastSelectedWeapon);
    void ToggleGrenade(bool isGreandeSelect);
    std::vector<std::string> GetAllGunBulletCount() const;
    void PlayRandomWinAnimation();
    void GenerateArmour();
    void SetInifiniteAmmoForRestArea();
    void LeaveAllWeapon();
    void RestoreAllWeaponsBullets();
    void SetGunAnimation(const std::string& name);

    // Frame steps.
    void SetGunPosition();
    void MoveCharacterController(platform::Vector2 value);
    void RotatePlayer(platform::Vector2 v);
    void CheckForFire(platform::Vector2 v);
    void SetWeaponAimLaser(platform::Vector2 v);
    void ToggleFootStepSound(bool canPlay);
    void SetAnimationAvaterMask(int value);

    void EventManagerOnOnRevivePlayer(float time);

    // The weapon in the hand slot (a firearm or the knife); null before Init or with an empty list.
    Zintra::Weapon::WeaponBase* CurrentHandWeapon() const;
    // The character of the running scene (the one most recently created), or null.
    static Player* Active();

    // The walking speed factor for a stick deflection: clamp(|value|, 0.3, 1).
    static float SpeedFactor(platform::Vector2 value);
    // Whether an aim deflection holds fire: |v| >= 0.75.
    static bool IsFireInput(platform::Vector2 v);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine ReviveShield(float time);
    void ShowHandWeapon(bool visible);
    void TellHudGunIndex(int index);
    const std::string& AnimatorBoolName(int index) const;
    bool CanMove() const;
    void ReturnWhenFallen();

    platform::RoutineHandle reviveRoutine_;
    platform::Vector3 lastGround_{0, 0, 0};
    bool hasGround_ = false;
};
