#pragma once
// One bullet per shot with random spread, while fire is held.
#include "weapons/WeaponFireable.h"

namespace Zintra::Weapon {

class AssaultRifle : public WeaponFireable {
    ZINTRA_COMPONENT(AssaultRifle)
public:
    void FireBullet() override;
};

}  // namespace Zintra::Weapon
