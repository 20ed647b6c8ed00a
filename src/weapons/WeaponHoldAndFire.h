#pragma once
// Aims while the stick is held and shoots one bolt when it is let go (the crossbow).
#include "weapons/WeaponFireable.h"

namespace Zintra::Weapon {

class WeaponHoldAndFire : public WeaponFireable {
    ZINTRA_COMPONENT(WeaponHoldAndFire)
public:
    static constexpr float kMinAim = 0.3f;

    bool isTrajectoryDrawn = false;

    void FireBullet() override;
    void CustomUpdate() override;
    void Update() override;
};

}  // namespace Zintra::Weapon
