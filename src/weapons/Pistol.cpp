/*
 * Runs the shared firing step, then spawns one unspread bullet.
 */
#include "weapons/Pistol.h"

namespace Zintra::Weapon {

void Pistol::FireBullet() {
    WeaponFireable::FireBullet();
    SpawnBullet(false);
}

}  // namespace Zintra::Weapon
