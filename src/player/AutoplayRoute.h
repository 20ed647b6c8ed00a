#pragma once
// Holds the bot to the way it chose. Standing halfway along a wall, the two ways round it are
// equally long, and the mesh's shortest path flips from one end to the other from frame to frame,
// so a bot that always took the newest path would stand there pushing left and right for good.
#include <vector>

#include "platform/core/Math.h"

class AutoplayRoute {
public:
    static constexpr float kHoldSeconds = 2;  // a chosen corner is kept this long at most
    static constexpr float kSameGoal = 2;     // a goal that moved less than this is the same goal
    static constexpr float kReached = 0.6f;   // a corner this close (on the ground) is reached

    // The point to walk toward on the way from `from` to `goal`; `corners` is the mesh's path for
    // it now (its first corner may be where the bot stands; empty when there is no path).
    platform::Vector3 Next(const platform::Vector3& from, const platform::Vector3& goal,
                           const std::vector<platform::Vector3>& corners);
    void Tick(float dt) { age_ += dt; }

private:
    static float GroundDistance(const platform::Vector3& a, const platform::Vector3& b);

    platform::Vector3 goal_{0, 0, 0};
    platform::Vector3 corner_{0, 0, 0};
    float age_ = 0;
    bool held_ = false;
};
