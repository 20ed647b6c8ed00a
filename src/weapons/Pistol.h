#pragma once
// One straight bullet per shot while fire is held.
#include "weapons/WeaponFireable.h"

namespace Zintra::Weapon {

class Pistol : public WeaponFireable {
    ZINTRA_COMPONENT(Pistol)
public:
    void FireBullet() override;
};

}  // namespace Zintra::Weapon
