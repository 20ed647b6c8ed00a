#pragma once
// Hit points of a behaviour-tree enemy, with its chance to shrug off bullets. Its object is also
// the enemy's world-space health bar, which faces the camera.
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BehaviourEnemy;

class EnemyHealth : public platform::Component {
    ZINTRA_COMPONENT(EnemyHealth)
public:
    bool isAlive = false;
    float health = 100;
    float currentHealth = 100;
    bool isDamageProbOn = false;
    int damageProb = 100;
    platform::Ref<platform::SpriteRenderer> imageFill;
    std::vector<platform::Ref<platform::ParticleSystem>> effectBlood;
    platform::Ref<platform::ParticleSystem> effectCoin;
    platform::Ref<BehaviourEnemy> enemy;
    platform::Ref<platform::Transform> target;

    // Full health from the enemy's own `health`.
    void Init(BehaviourEnemy* owner);
    // The same without an owning enemy (crates, tests): full health of `maxHealth` points.
    void InitHealth(float maxHealth);
    float GetNormalizeHealth() const;
    void TakeDamage(DamageSource source, float damage);
    bool CanTakeDamage(DamageSource source);
    void SetActiveDamageProb(bool isOn);
    void SetHealth(float normHealth);
    void SetHealthBar(float value);
    void PlayBloodEffect();

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

private:
    float fillWidth_ = 1;  // the fill sprite's width at full health
};
