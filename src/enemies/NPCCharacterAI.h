#pragma once
// The ally soldier a defence level places: stands where it was put, turns to the nearest
// behaviour-tree creature it can see and shoots pooled player bullets at it. Creatures hurt it
// (it carries the player's tag); when it falls the player loses it for good.
#include <vector>

#include "core/ExtraWeaponDataConfig.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class BehaviourEnemy;
class HealthBar;
namespace Zintra::Weapon {
class BulletPool;
class WeaponSfx;
}  // namespace Zintra::Weapon

class NPCCharacterAI : public platform::Component {
    ZINTRA_COMPONENT(NPCCharacterAI)
public:
    static constexpr const char* kShootTrigger = "Shoot";
    static constexpr const char* kAimBool = "Aim";  // raised while a target is held
    // The bullet leaves this long after the shoot animation starts.
    static constexpr float kBulletDelay = 0.1f;

    platform::Ref<platform::Collider> characterController;  // its body; never moved by code
    platform::Ref<platform::Animator> animator;
    float maxHealth = 100;
    float moveSpeed = 0;  // allies hold their post
    float _detectRadius = 3;
    int _layerMask = 0;
    // Height above its feet from which it looks for targets, so the ground and low cover do not
    // stand in the way of every sight line.
    float sightHeight = 1;
    platform::Ref<HealthBar> healthBar;
    float bulletDamage = 10;
    float bulletSpeed = 30;
    float fireRate = 0.5f;  // seconds between shots
    platform::Ref<platform::Transform> firePoint;
    platform::Ref<platform::ParticleSystem> muzzleEffect;
    platform::Ref<Zintra::Weapon::BulletPool> bulletPool;
    platform::Ref<Zintra::Weapon::WeaponSfx> sfx;

    platform::Ref<BehaviourEnemy> currentEnemy;
    bool isEnemyDetect = false;
    float currentHealth = 0;
    float tempFireCounter = 0;

    // The level's values for a freshly created ally, before its first frame.
    void SetDetails(const ExtraWeaponDataConfig& config);
    void Init();
    void TakeDamage(float damage);
    bool IsAlive() const { return currentHealth > 0; }
    // The allies of this level still standing.
    static int StandingCount() { return static_cast<int>(standing_.size()); }

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DropDeadTarget();
    void DetectEnemy();
    void LookAtEnemy();
    void UpdateFireTimer();
    void Die();
    platform::Routine FireAfterDelay();
    void FireBullet();

    static inline std::vector<NPCCharacterAI*> standing_;
    bool dead_ = false;
};
