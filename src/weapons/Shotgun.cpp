/*
 * Runs the shared firing step once per round, however many pellets it then spawns.
 */
#include "weapons/Shotgun.h"

namespace Zintra::Weapon {

void Shotgun::FireBullet() {
    WeaponFireable::FireBullet();
    const int pellets = subBulletCount > 0 ? subBulletCount : 1;
    for (int i = 0; i < pellets; ++i) SpawnBullet(true);
}

}  // namespace Zintra::Weapon
