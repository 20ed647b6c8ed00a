/*
 * Takes hits and decides what follows from them. TakeDamage lowers the health, shows the
 * reactions, alerts the level and an idle enemy, considers a retreat, and last of all checks for
 * death. Awake must have run first, because it fills currentHealth from the configured maximum.
 */
#include "enemies/AIEnemyHealth.h"

#include "core/GenerateRandomNumberWithProbabilty.h"
#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/DamageFX.h"
#include "enemies/EnemyDamageTargets.h"
#include "enemies/EnemyLevelLink.h"
#include "enemies/HealthBar.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/ParticleSystem.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

namespace {
// With a maximum of 100, a retreat becomes possible at 30 health or less.
constexpr float kFallbackHealthFraction = 0.3f;
}

void AIEnemyHealth::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_aiEnemy", _aiEnemy);
    v("enemyMaxHealth", enemyMaxHealth);
    v("_healthBar", _healthBar);
    v("effectBlood", effectBlood);
    v("_damageFX", _damageFX);
}

void AIEnemyHealth::Awake() {
    currentHealth = enemyMaxHealth;
    isEnemyDead = false;
}

void AIEnemyHealth::TakeDamage(float damage) {
    currentHealth -= damage;
    if (_healthBar) _healthBar->SetHealthBar(currentHealth / enemyMaxHealth);
    if (_damageFX) _damageFX->ChangeMaterialColor();
    if (_aiEnemy) {
        if (_aiEnemy->_baseLevel)
            EnemyLevelLink::CheckForNearEnemyTrigger(_aiEnemy->_baseLevel.get(), *_aiEnemy);
        // A shot from outside the detection sphere still starts the chase. SetPlayerTarget moves
        // the state on to Chasing, so later hits skip this.
        if (_aiEnemy->enemyState == EnemyState::Idle && _aiEnemy->_aiEnemyMovement)
            _aiEnemy->_aiEnemyMovement->SetPlayerTarget(EnemyDamageTargets::PlayerTransform());
    }
    for (auto& blood : effectBlood)
        if (blood) blood->Play();
    CheckFallback();
    // Hits can still arrive after death, and the flag keeps KillSelf to a single call from here.
    if (!isEnemyDead && currentHealth <= 0) {
        isEnemyDead = true;
        if (_aiEnemy) _aiEnemy->KillSelf();
    }
}

void AIEnemyHealth::CheckFallback() {
    // The flag is set further down when a retreat starts, so a later hit cannot start a second
    // one.
    if (!_aiEnemy || _aiEnemy->canEnemyFallback) return;
    // The draw comes first, on every hit.
    if (!GenerateRandomNumberWithProbabilty::GenerateRandomNumber(_aiEnemy->fallbackProbability)) return;
    if (!AIEnemy::IsGamePlaying() || EnemyLevelLink::IsDefenceStructureLevel(_aiEnemy->_baseLevel.get()))
        return;
    if (currentHealth > kFallbackHealthFraction * enemyMaxHealth) return;
    _aiEnemy->canEnemyFallback = true;
    if (_aiEnemy->_aiEnemyMovement) _aiEnemy->_aiEnemyMovement->Fallback();
}

void AIEnemyHealth::HideHealthbar() {
    if (_healthBar) _healthBar->gameObject()->SetActive(false);
}
