#pragma once
// The routines every creature task shares: the target scan, the line of sight, turning toward the
// target, the reach test and calling the creatures nearby.
#include <string>

#include "core/GameEnums.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

class BehaviourEnemy;

class EnemyTaskRoutines {
public:
    EnemyTaskRoutines() = delete;

    static constexpr float kRotateSpeed = 15;

    // Points `currentAttackableTargetPosition` at the nearest target (ties keep the earlier one):
    // where a ray from the enemy toward it first meets the target layers, else the target itself.
    static void FindNearestPlayer(BehaviourEnemy& enemy);
    // The sight ray from one unit up the enemy's own up axis to its target point; true when an
    // obstacle blocks it.
    static bool CheckForObstacleBetweenPlayer(BehaviourEnemy& enemy, platform::Vector3& rayOrigin,
                                              platform::Vector3& rayDirection, platform::RaycastHit& hit);
    // Turns the enemy's forward toward `aimPoint` by at most rotateSpeed x deltaTime radians. The
    // direction is not flattened, so the body also pitches.
    static void RotateEnemy(BehaviourEnemy& enemy, const platform::Vector3& aimPoint, float rotateSpeed,
                            float deltaTime);
    // Plays the moving clip `state` and sets the agent going at `speed`.
    static void MoveOn(BehaviourEnemy& enemy, const std::string& state, float speed);
    // The target point lowered by one unit, as the strikes aim.
    static platform::Vector3 LoweredTarget(const BehaviourEnemy& enemy);
    // The lowered target point is within the agent's stopping distance.
    static bool IsInReach(const BehaviourEnemy& enemy);
    // Every creature of the running level of the wanted class closer than `callRange` (strictly)
    // is called: class 3 are alerted; class 2 only note it.
    static void CallNearByEnemy(const BehaviourEnemy& caller, BehaviuorEnemyClassType wanted,
                                float callRange);
};
