#pragma once
// A wall around a defended structure: enemies that meet it on their way break it down first. The
// first hit shows its damaged look; at no health it falls (its object is switched off).
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DefenceWall : public platform::Component {
    ZINTRA_COMPONENT(DefenceWall)
public:
    float maxHealth = 100;
    platform::Ref<platform::GameObject> objectNewWall;
    platform::Ref<platform::GameObject> objectDamagedWall;
    float currenthealth = 0;

    void TakeDamage(float damage);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
};
