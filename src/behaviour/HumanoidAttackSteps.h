#pragma once
// What the humanoid's three attacks share: the clip names, starting and stopping the run, the
// roll that carries the body to a reference point along the roll clip, and the choice of cover.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class BehaviourEnemy;
class HumanoidEnemy;

class HumanoidAttackSteps {
public:
    HumanoidAttackSteps() = delete;

    static constexpr float kRotateSpeed = 15;
    static constexpr float kOpenStoppingDistance = 10;
    static constexpr float kCoverStoppingDistance = 1.8f;
    static constexpr const char* kStateNameShooting = "Shooting";
    static constexpr const char* kStateNameCoverShooting = "GGWP";
    static constexpr float kRollWallMargin = 0.3f;

    // Resumes the agent at the humanoid's run speed and plays the run.
    static void Run(HumanoidEnemy& humanoid);
    // Stops the agent where it stands.
    static void Stop(HumanoidEnemy& humanoid);
    static void SetStoppingDistance(HumanoidEnemy& humanoid, float distance);
    // Where a roll from `start` toward `reference` ends: the reference point, or short of the
    // walkable area's edge when the straight line leaves it.
    static platform::Vector3 RollEnd(const HumanoidEnemy& humanoid, const platform::Vector3& start,
                                     const platform::Vector3& reference);
    // Moves the body from where it stands to the end of its roll toward where `reference` stands
    // now, along the normalized time of `stateName` while layer 0 plays it; ends once another
    // state is current.
    static platform::Routine DoTranslateDuringRoll(HumanoidEnemy* humanoid, std::string stateName,
                                                   platform::Transform* reference);
    // The cover point behind the zone's cover nearest to the player; null without a zone, a
    // player or cover.
    static platform::Transform* ChooseCoverPoint();
};
