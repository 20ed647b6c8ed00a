#pragma once
// What the horror's disk and the serpent's roll share: when to turn into the rolling form, how
// fast it rolls, and the routines that watch the attack clip and hold the pause after it.
#include <functional>
#include <string>

#include "platform/core/Routine.h"

class BehaviourEnemy;

class RollingAttackSteps {
public:
    RollingAttackSteps() = delete;

    static constexpr float kRollDistance = 12;
    static constexpr float kRollSpeedFactor = 2.25f;
    static constexpr float kCoolDownSeconds = 0.4f;
    static constexpr const char* kIdleState = "Idle";

    // The creature is within the rolling distance of its lowered target point.
    static bool IsCloseEnoughToRoll(const BehaviourEnemy& enemy);
    // Resumes the agent at `speed` or stops it.
    static void Move(BehaviourEnemy& enemy, bool moving, float speed = 0);
    // Waits until layer 0 plays `attackState`, then until that clip is left or has played once;
    // then calls `done`.
    static platform::Routine WatchAttack(BehaviourEnemy* enemy, std::string attackState,
                                         std::function<void()> done);
    // Waits the pause after an attack, then calls `done`.
    static platform::Routine CoolDown(std::function<void()> done);
};
