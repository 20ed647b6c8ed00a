#pragma once
// Hit points of a simple enemy: hit reactions (bar, flash, blood, waking neighbours, retreat) and death.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AIEnemy;
class HealthBar;
class DamageFX;

class AIEnemyHealth : public platform::Component {
    ZINTRA_COMPONENT(AIEnemyHealth)
public:
    platform::Ref<AIEnemy> _aiEnemy;
    bool isEnemyDead = false;
    float enemyMaxHealth = 100;
    platform::Ref<HealthBar> _healthBar;
    std::vector<platform::Ref<platform::ParticleSystem>> effectBlood;
    float currentHealth = 100;
    platform::Ref<DamageFX> _damageFX;

    // Called by the player's bullets, the ally's bullets and the knife.
    void TakeDamage(float damage);
    void HideHealthbar();

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;

private:
    void CheckFallback();
};
