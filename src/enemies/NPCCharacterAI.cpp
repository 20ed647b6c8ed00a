/*
 * Runs an ally that stands still, picks a visible creature, turns to it and shoots on a timer.
 * Each playing frame goes from target choice to turning, the aim flag and the fire timer; the
 * bullet itself leaves a little later through a routine. The static standing_ list is kept by
 * OnEnable and OnDisable and gives the number of allies still up. Damage ends in Die, which writes
 * the loss to the player's record, announces the new count and switches the object off.
 */
#include "enemies/NPCCharacterAI.h"

#include <algorithm>

#include "behaviour/BehaviourEnemy.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "enemies/EnemyHealth.h"
#include "enemies/HealthBar.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameplayGameManager.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/WeaponSfx.h"

void NPCCharacterAI::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("characterController", characterController);
    v("animator", animator);
    v("maxHealth", maxHealth);
    v("moveSpeed", moveSpeed);
    v("_detectRadius", _detectRadius);
    v("_layerMask", _layerMask);
    v("sightHeight", sightHeight);
    v("healthBar", healthBar);
    v("bulletDamage", bulletDamage);
    v("bulletSpeed", bulletSpeed);
    v("fireRate", fireRate);
    v("firePoint", firePoint);
    v("muzzleEffect", muzzleEffect);
    v("bulletPool", bulletPool);
    v("sfx", sfx);
}

// Changes the limits only; currentHealth follows when Init runs from Start, so later calls do not
// heal the ally or refill its bar.
void NPCCharacterAI::SetDetails(const ExtraWeaponDataConfig& config) {
    maxHealth = config.npcTotalhealth;
    bulletDamage = config.npcWeaponBulletDamage;
    bulletSpeed = config.npcWeaponBulletSpeed;
    fireRate = config.npcWeaponFireRate;
}

void NPCCharacterAI::Start() {
    Init();
}

void NPCCharacterAI::Init() {
    if (bulletPool)
        bulletPool->Init();
    else
        platform::Log::Error("NPCCharacterAI : no bullet pool on ", gameObject()->Path());
    currentHealth = maxHealth;
    dead_ = false;
    if (healthBar) healthBar->SetHealthBar(1);
    tempFireCounter = fireRate;  // the first shot goes as soon as a target is seen
}

void NPCCharacterAI::OnEnable() {
    // The search keeps an ally from being listed twice, which would inflate StandingCount.
    if (std::find(standing_.begin(), standing_.end(), this) == standing_.end()) standing_.push_back(this);
}

void NPCCharacterAI::OnDisable() {
    std::erase(standing_, this);
}

void NPCCharacterAI::Update() {
    auto* session = GameplayGameManager::_instance;
    if (dead_ || !session || !session->IsPlaying()) return;
    DropDeadTarget();
    DetectEnemy();
    if (currentEnemy) LookAtEnemy();
    if (animator) animator->SetBool(kAimBool, isEnemyDetect);
    UpdateFireTimer();
}

void NPCCharacterAI::DropDeadTarget() {
    if (!currentEnemy) {
        isEnemyDetect = false;
        return;
    }
    const EnemyHealth* health = currentEnemy->enemyHealth.get();
    if (!health || !health->isAlive) {
        currentEnemy = nullptr;
        isEnemyDetect = false;
    }
}

// Chosen afresh each frame: the first collider in range whose sight line ends on a creature
// (walls on the mask hide what stands behind them; simple enemies are no target).
void NPCCharacterAI::DetectEnemy() {
    const platform::Vector3 eye = transform()->position() + platform::Vector3(0, sightHeight, 0);
    currentEnemy = nullptr;
    isEnemyDetect = false;
    for (platform::Collider* candidate : platform::Physics::OverlapSphere(eye, _detectRadius, _layerMask)) {
        const platform::Vector3 toCandidate = candidate->WorldBounds().center() - eye;
        const float distance = glm::length(toCandidate);
        // A collider centred on the eye gives no direction, and dividing by its distance would
        // spoil the ray.
        if (distance < 1e-4f) continue;
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(eye, toCandidate / distance, hit, _detectRadius, _layerMask))
            continue;
        // The ray's first hit is judged, not the candidate: if another living creature stands in
        // front, that one becomes the target.
        platform::GameObject* first = hit.collider->gameObject();
        if (!first->CompareTag(Constants::ENEMY_TAG)) continue;
        auto* enemy = first->GetComponentInParent<BehaviourEnemy>();
        if (!enemy || !enemy->enemyHealth || !enemy->enemyHealth->isAlive) continue;
        currentEnemy = enemy;
        isEnemyDetect = true;
        return;
    }
}

// Turns about the vertical only, so an ally never leans over a creature smaller or taller than
// itself.
void NPCCharacterAI::LookAtEnemy() {
    platform::Vector3 target = currentEnemy->transform()->position();
    target.y = transform()->position().y;
    // With both points level and equal there is no heading to look along.
    if (glm::distance(target, transform()->position()) > 1e-4f) transform()->LookAt(target);
}

// The counter also grows without a target, so a creature that appears after a pause is shot at
// immediately. With fireRate 0.5 and frames of 0.2 s it reads 0.2, 0.4, 0.6 and fires on the
// third; the reset to 0 drops the extra 0.1.
void NPCCharacterAI::UpdateFireTimer() {
    tempFireCounter += platform::Time::deltaTime;
    if (!isEnemyDetect || tempFireCounter < fireRate) return;
    tempFireCounter = 0;
    if (animator) animator->SetTrigger(kShootTrigger);
    StartRoutine(FireAfterDelay());
}

platform::Routine NPCCharacterAI::FireAfterDelay() {
    co_await platform::WaitForSeconds{kBulletDelay};
    FireBullet();
}

void NPCCharacterAI::FireBullet() {
    // A shot whose animation began just before the level ended stays in the gun.
    auto* session = GameplayGameManager::_instance;
    if (!bulletPool || dead_ || !session || !session->IsPlaying()) return;
    Zintra::Weapon::Bullet* bullet = bulletPool->GetPooledObject();
    if (!bullet) return;
    platform::GameObject* go = bullet->gameObject();
    // Switching off first and on again last means the bullet is enabled with its new damage, speed
    // and position already set.
    go->SetActive(false);  // a bullet still in flight is taken over and starts a new life
    bullet->isBulletHit = false;
    bullet->damage = bulletDamage;
    bullet->moveSpeed = bulletSpeed;
    bullet->bulletPool = bulletPool.get();
    const platform::Transform* muzzle = firePoint ? firePoint.get() : transform();
    go->transform()->SetParent(nullptr, true);
    // The position comes from the muzzle but the heading from the body, so a tilt of the gun in
    // the animation does not turn the shot.
    go->transform()->SetPositionAndRotation(muzzle->position(), transform()->rotation());
    go->SetActive(true);
    if (muzzleEffect) muzzleEffect->Play();
    if (sfx) sfx->OnFire();
}

void NPCCharacterAI::TakeDamage(float damage) {
    if (dead_) return;
    currentHealth -= damage;
    // With maxHealth 100, a hit of 30 shows 0.7; a hit that takes the points below zero shows 0.
    if (healthBar) healthBar->SetHealthBar(maxHealth > 0 ? std::max(0.0f, currentHealth) / maxHealth : 0);
    if (currentHealth <= 0) Die();
}

// The ally is lost for good: the record loses one at once, in one write, so a crash right after
// cannot give it back.
void NPCCharacterAI::Die() {
    // Set first so that further hits and a bullet still waiting in FireAfterDelay are ignored.
    dead_ = true;
    if (DataManager::_instance) {
        if (PlayerExtraWeaponData* allies =
                DataManager::_instance->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter)) {
            platform::PlayerPrefs::Transaction death;
            allies->count = std::max(0, allies->count - 1);
            DataManager::_instance->SavePlayerData();
        }
    }
    // This ally is normally still listed here, because OnDisable removes it only at the SetActive
    // call below. With three standing the event carries 2, while a listener calling
    // StandingCount() would still read 3.
    const bool counted = std::find(standing_.begin(), standing_.end(), this) != standing_.end();
    EventManager::RaiseOnNpcDied(StandingCount() - (counted ? 1 : 0));
    gameObject()->SetActive(false);
}
