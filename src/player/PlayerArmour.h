#pragma once
// The optional pool in front of health: soaks every hit while it lasts; what is left is written
// into the player's Armour record at each hit, and again when the component is disabled.
#include "platform/core/Component.h"

class PlayerArmour : public platform::Component {
    ZINTRA_COMPONENT(PlayerArmour)
public:
    float maxArmourHealth = 100;

    bool CanTakeDamage() const { return currentArmourHealth > 0; }
    float CurrentArmourHealth() const { return currentArmourHealth; }

    void Init(float health);
    void TakeDamage(float damage);

    void Fields(platform::FieldVisitor& v) override;
    void OnDisable() override;

private:
    float currentArmourHealth = 0;
    bool isLoaded_ = false;  // Init ran: only then is there a remainder to write back
};
