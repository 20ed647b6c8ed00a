#pragma once
// A volume that hurts once on touch after each arming (a claw, a shock wave).
#include "platform/Fwd.h"
#include "platform/core/Component.h"

class DamagePlayerOnTrigger : public platform::Component {
    ZINTRA_COMPONENT(DamagePlayerOnTrigger)
public:
    float attackDamag = 10;
    bool isDamageGiven = true;  // disarmed until the first AttackPlayer()

    void AttackPlayer();

    void Fields(platform::FieldVisitor& v) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
};
