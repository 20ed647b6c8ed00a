#pragma once
// One bullet per shot with random spread, while fire is held.
#include "weapons/WeaponFireable.h"

namespace Zintra::Weapon {

class SMG : public WeaponFireable {
    ZINTRA_COMPONENT(SMG)
public:
    void FireBullet() override;
};

}  // namespace Zintra::Weapon
