#pragma once
// A wooden crate that is shot open: each bullet takes its damage off the crate's health, and at
// none the crate gives its reward (left where it stood) and breaks.
#include <string>

#include "levels/RewardSource.h"
#include "platform/Fwd.h"

class HealthBar;

class Crate : public RewardSource {
    ZINTRA_COMPONENT(Crate)
public:
    float maxHealth = 1;
    platform::Ref<HealthBar> healthBar;                   // fed with a 0..1 fraction
    platform::Ref<platform::ParticleSystem> breakEffect;  // splinters, left behind when it breaks
    std::string breakSound = "CrateBreak";

    float currentHealth = 0;

    void TakeDamage(float damage);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    void Break();
};
