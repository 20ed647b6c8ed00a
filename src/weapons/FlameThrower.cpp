/*
 * Runs the shared firing step, then spawns one unspread bullet.
 */
#include "weapons/FlameThrower.h"

namespace Zintra::Weapon {

void FlameThrower::FireBullet() {
    WeaponFireable::FireBullet();
    SpawnBullet(false);
}

}  // namespace Zintra::Weapon
