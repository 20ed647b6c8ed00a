/*
 * Runs the shared firing step, then spawns one spread bullet.
 */
#include "weapons/SMG.h"

namespace Zintra::Weapon {

void SMG::FireBullet() {
    WeaponFireable::FireBullet();
    SpawnBullet(true);
}

}  // namespace Zintra::Weapon
