#pragma once
// A fast stream of short-lived flame bullets straight ahead.
#include "weapons/WeaponFireable.h"

namespace Zintra::Weapon {

class FlameThrower : public WeaponFireable {
    ZINTRA_COMPONENT(FlameThrower)
public:
    void FireBullet() override;
};

}  // namespace Zintra::Weapon
