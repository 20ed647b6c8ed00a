/*
 * Turns a dropped ammo pickup into reserve rounds for one weapon type. SetDetails prepares the
 * drop by choosing icon and amount, then detaches and activates it. From then on each frame turns
 * the icon to match the camera's view, until the player's first contact credits the rounds. The
 * object outlives that contact for a while, so that the rising, fading label can play before
 * destruction.
 */
#include "weapons/DroppedWeaponAmmo.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "player/Player.h"
#include "weapons/WeaponFireable.h"

namespace Zintra::Weapon {

void DroppedWeaponAmmo::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("weaponType", weaponType);
    v("ammoCount", ammoCount);
    v("spriteAmmo", spriteAmmo);
    v("effectCollectAmmo", effectCollectAmmo);
    v("textMesh", textMesh);
    v("boxCollider", boxCollider);
    v("target", target);
    v("transformSprite", transformSprite);
}

// The bullet count passed in is ignored; the amount depends on the type alone.
void DroppedWeaponAmmo::SetDetails(WeaponType type, int /*bulletCount*/) {
    weaponType = type;
    if (spriteAmmo && DataManager::_instance && DataManager::_instance->gameData)
        if (const WeaponDataConfig* config = DataManager::_instance->Weapons().GetConfig(type))
            spriteAmmo->sprite = config->unlockedSprite;
    // Must come before the label is built, since the text shows ammoCount: 3 rounds read "+3".
    SetRandomAmmoForGun(type);
    if (textMesh) textMesh->text = std::string(1, '+').append(std::to_string(ammoCount));
    transform()->SetRotation(platform::Quaternion{1, 0, 0, 0});
    transform()->SetParent(nullptr, true);  // stays where the enemy or crate was
    gameObject()->SetActive(true);
}

void DroppedWeaponAmmo::SetRandomAmmoForGun(WeaponType type) {
    switch (type) {
        case WeaponType::Shotgun:
            ammoCount = platform::Random::Range(2, 4);
            break;
        case WeaponType::Ak47:
        case WeaponType::Carbine:
            ammoCount = platform::Random::Range(4, 7);
            break;
        case WeaponType::Crossbow:
            ammoCount = 1;
            break;
        case WeaponType::Flamethrower:
            ammoCount = 20;
            break;
        default:
            break;  // the template's amount
    }
}

// The label stays hidden until collection, when AnimateText shows it.
void DroppedWeaponAmmo::Start() {
    if (!boxCollider) boxCollider = GetComponent<platform::BoxCollider>();
    if (textMesh) textMesh->gameObject()->SetActive(false);
}

void DroppedWeaponAmmo::Update() {
    if (!target)
        if (platform::Camera* camera = platform::Camera::main()) target = camera->transform();
    if (!target || !transformSprite) return;
    // Looking along the camera's forward direction, not at the camera itself, keeps the sprite
    // parallel to the screen wherever it lies.
    transformSprite->LookAt(transformSprite->position() + target->forward());
}

void DroppedWeaponAmmo::OnTriggerEnter(platform::Collider& other) {
    if (isCollected_ || !other.gameObject()->CompareTag(Constants::PLAYER_TAG)) return;
    // The object survives for kDestroyDelay, so this flag stops a second contact from crediting
    // the rounds again.
    isCollected_ = true;
    if (DataManager::_instance)
        if (PlayerWeaponData* record = DataManager::_instance->playerData.GetPlayerWeaponData(weaponType))
            record->bullets += ammoCount;
    // The stored reserve has already grown here; the gun in hand is notified only if its type
    // matches. Shotgun rounds collected while holding a pistol just raise the shotgun's record.
    if (auto* player = other.gameObject()->GetComponentInParent<Player>())
        if (player->currentWeapon && player->currentWeapon->weaponType == weaponType)
            player->currentWeapon->AddBullets();
    if (effectCollectAmmo) effectCollectAmmo->Play();
    // Collider and sprite go individually because deactivating the whole object would end the
    // label's routine.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (spriteAmmo) spriteAmmo->gameObject()->SetActive(false);
    StartRoutine(AnimateText());
    platform::Destroy(gameObject(), kDestroyDelay);
}

platform::Routine DroppedWeaponAmmo::AnimateText() {
    if (!textMesh) co_return;
    textMesh->gameObject()->SetActive(true);
    const platform::Color base = textMesh->color;
    for (float t = 0; t < 1;) {
        // Progress is a fraction of kTextTime, capped at 1 so the last pass ends at full height
        // and zero alpha. With frames of a quarter of kTextTime, t runs 0.25, 0.5, 0.75, 1.
        t = std::min(1.0f, t + platform::Time::deltaTime / kTextTime);
        textMesh->transform()->SetLocalPosition({0, kTextRise * t, 0});
        textMesh->color = platform::Color{base.r, base.g, base.b, 1 - t};
        co_await platform::NextFrame{};
    }
}

}  // namespace Zintra::Weapon
