#include "levels/Crate.h"

#include <algorithm>

#include "core/Constants.h"
#include "enemies/HealthBar.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/Bullet.h"

void Crate::Fields(platform::FieldVisitor& v) {
    RewardSource::Fields(v);
    v("maxHealth", maxHealth);
    v("healthBar", healthBar);
    v("breakEffect", breakEffect);
    v("breakSound", breakSound);
}

void Crate::Awake() {
    currentHealth = maxHealth;
    if (healthBar) healthBar->SetHealthBar(1);
}

void Crate::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject* object = other.gameObject();
    if (!object->CompareTag(Constants::BULLET_TAG)) return;
    auto* bullet = object->GetComponent<Zintra::Weapon::Bullet>();
    // A bullet ends at the crate it hits; one already spent here (seen again in the same step,
    // or back in its pool) does no more harm.
    if (!bullet || !object->activeInHierarchy() || bullet->isBulletHit) return;
    const float damage = bullet->damage;
    bullet->RestoreBullet();
    TakeDamage(damage);
}

void Crate::TakeDamage(float damage) {
    if (!gameObject()->activeSelf()) return;
    currentHealth = std::clamp(currentHealth - damage, 0.0f, maxHealth);
    if (healthBar) healthBar->SetHealthBar(maxHealth > 0 ? currentHealth / maxHealth : 0);
    if (currentHealth > 0) return;
    GiveReward();
    Break();
}

void Crate::Break() {
    if (breakEffect) {
        // The splinters outlive the crate: they fly from where it stood.
        breakEffect->transform()->SetParent(nullptr, true);
        breakEffect->gameObject()->SetActive(true);
        breakEffect->Play();
        platform::Destroy(breakEffect->gameObject(), 3);
    }
    if (auto* audio = platform::AudioManager::Current(); audio && !breakSound.empty())
        audio->PlayAt(breakSound, transform()->position());
    gameObject()->SetActive(false);
}
