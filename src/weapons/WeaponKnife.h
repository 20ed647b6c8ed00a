#pragma once
// The combat knife: each swing fires the character's knife animation; its blade volume hurts
// every enemy it touches while it is out.
#include "weapons/WeaponHittable.h"

namespace Zintra::Weapon {

class WeaponKnife : public WeaponHittable {
    ZINTRA_COMPONENT(WeaponKnife)
public:
    void Attack() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Zintra::Weapon
