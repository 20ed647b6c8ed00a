/*
 * Keeps an enemy's hit points and shows them by narrowing a fill sprite. Init or InitHealth must
 * run before damage counts towards a kill, since isAlive starts false. TakeDamage then filters the
 * hit, lowers the points, redraws the bar and, at zero, tells the owner to die.
 */
#include "enemies/EnemyHealth.h"

#include <algorithm>

#include "behaviour/BehaviourEnemy.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "enemies/HealthBar.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

void EnemyHealth::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("isDamageProbOn", isDamageProbOn);
    v("damageProb", damageProb);
    v("imageFill", imageFill);
    v("effectBlood", effectBlood);
    v("effectCoin", effectCoin);
}

void EnemyHealth::Awake() {
    // Read before SetHealthBar first overwrites size.x, or the shrunken width would become the
    // full one.
    if (imageFill) fillWidth_ = imageFill->size.x;
}

void EnemyHealth::Init(BehaviourEnemy* owner) {
    enemy = owner;
    InitHealth(owner ? owner->health : health);
}

void EnemyHealth::InitHealth(float maxHealth) {
    isAlive = true;
    health = currentHealth = maxHealth;
    SetHealthBar(1);
}

float EnemyHealth::GetNormalizeHealth() const {
    return health > 0 ? currentHealth / health : 0;
}

// Only bullets are rolled for: with damageProb 30, a roll of 30 or less lands. Other sources get
// through.
bool EnemyHealth::CanTakeDamage(DamageSource source) {
    if (!isDamageProbOn) return true;
    damageProb = std::clamp(damageProb, 0, 100);
    if (damageProb == 100 || source != DamageSource::Bullet) return true;
    return damageProb >= GenerateRandomNumberWithProbabilty::GenerateRandomNumber();
}

void EnemyHealth::TakeDamage(DamageSource source, float damage) {
    if (!CanTakeDamage(source)) return;
    currentHealth = std::max(currentHealth - damage, 0.0f);
    SetHealthBar(GetNormalizeHealth());
    PlayBloodEffect();
    // Clearing isAlive before KillSelf keeps the coins and the death to a single run.
    if (!isAlive || currentHealth > 0) return;
    if (effectCoin) effectCoin->Play();
    isAlive = false;
    if (enemy) enemy->KillSelf();
}

void EnemyHealth::SetActiveDamageProb(bool isOn) {
    isDamageProbOn = isOn;
}

// Leaves isAlive alone, so after SetHealth(0) the next hit that lands performs the death.
void EnemyHealth::SetHealth(float normHealth) {
    currentHealth = normHealth * health;
    SetHealthBar(GetNormalizeHealth());
}

void EnemyHealth::SetHealthBar(float value) {
    if (imageFill) imageFill->size.x = fillWidth_ * std::clamp(value, 0.0f, 1.0f);
}

void EnemyHealth::PlayBloodEffect() {
    for (auto& blood : effectBlood)
        if (blood) blood->Play();
}

void EnemyHealth::LateUpdate() {
    HealthBar::FaceCamera(*transform(), target);
}
