/*
 * Runs the shared firing step, then spawns one spread bullet.
 */
#include "weapons/AssaultRifle.h"

namespace Zintra::Weapon {

void AssaultRifle::FireBullet() {
    WeaponFireable::FireBullet();
    SpawnBullet(true);
}

}  // namespace Zintra::Weapon
