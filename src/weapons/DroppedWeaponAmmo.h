/*
 * Declares a component that SetDetails prepares and activates, and that then waits for a trigger
 * contact with the player. The scene references may be left empty: the code checks them before use
 * and skips that part of the show.
 */
#pragma once
// An ammunition pickup left by a dead enemy or a broken crate: walking into it adds rounds to
// that weapon's stored reserve.
#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Zintra::Weapon {

class DroppedWeaponAmmo : public platform::Component {
    ZINTRA_COMPONENT(DroppedWeaponAmmo)
public:
    static constexpr float kTextTime = 1.0f;
    // Must stay longer than kTextTime, or the object would vanish while its text is still rising.
    static constexpr float kDestroyDelay = 1.25f;
    static constexpr float kTextRise = 3.5f;

    WeaponType weaponType = WeaponType::Pistol;
    // Stays in force for weapon types to which SetRandomAmmoForGun assigns no amount.
    int ammoCount = 10;
    platform::Ref<platform::SpriteRenderer> spriteAmmo;
    platform::Ref<platform::ParticleSystem> effectCollectAmmo;
    platform::Ref<platform::TextMesh> textMesh;
    platform::Ref<platform::BoxCollider> boxCollider;
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Transform> transformSprite;

    void SetDetails(WeaponType type, int bulletCount);
    void SetRandomAmmoForGun(WeaponType type);
    bool IsCollected() const { return isCollected_; }

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine AnimateText();
    bool isCollected_ = false;
};

}  // namespace Zintra::Weapon
