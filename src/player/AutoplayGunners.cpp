/*
 * Clears the bite flag for a HumanoidEnemy and touches no other Foe field.
 */
#include "player/AutoplayGunners.h"

#include "behaviour/HumanoidEnemy.h"

void AutoplayGunners::Describe(const BehaviourEnemy& creature, AutoplayTactics::Foe& foe) {
    const auto* gunner = dynamic_cast<const HumanoidEnemy*>(&creature);
    if (!gunner) return;
    foe.bites = false;
}
