#pragma once
// The character's hit points for one level: damage goes to the armour first, the HUD hears about
// every change, and reaching 0 fails the level once.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayerArmour;

class PlayerHealth : public platform::Component {
    ZINTRA_COMPONENT(PlayerHealth)
public:
    static constexpr float kLowHealthFraction = 0.2f;
    static constexpr float kMessageSeconds = 1;

    platform::Ref<PlayerArmour> playerArmour;
    platform::Ref<platform::ParticleSystem> effectBlood;
    float playerMaxHealth = 100;
    bool isPlayerImmune = false;

    void TakeDamage(float damage);
    float GetPlayerCurrentHealth() const;
    float RestoreHealth(float health);
    bool IsPlayerDead() const { return isPlayerDead; }
    float CurrentHealth() const { return currentHealth; }

    // Shows a line in the global message popup (dropped while another one is up, or without one).
    static void ShowMessage(const char* text, float seconds);

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;

private:
    bool isPlayerDead = false;
    float currentHealth = 0;
};
