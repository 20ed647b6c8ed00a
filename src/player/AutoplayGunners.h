#pragma once
// The bot's view of the humanoid gunners: they fire from ten metres and never bite, so backing
// away from one only gives it time to shoot.
#include "player/AutoplayTactics.h"

class BehaviourEnemy;

class AutoplayGunners {
public:
    AutoplayGunners() = delete;

    // Adjusts what the bot knows of `creature` when it is a gunner; leaves other creatures alone.
    static void Describe(const BehaviourEnemy& creature, AutoplayTactics::Foe& foe);
};
