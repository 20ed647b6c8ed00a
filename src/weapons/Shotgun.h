#pragma once
// One round spends a spray of sub-bullets, each with its own random spread.
#include "weapons/WeaponFireable.h"

namespace Zintra::Weapon {

class Shotgun : public WeaponFireable {
    ZINTRA_COMPONENT(Shotgun)
public:
    void FireBullet() override;
};

}  // namespace Zintra::Weapon
