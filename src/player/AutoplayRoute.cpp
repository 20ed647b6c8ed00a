/*
 * Chooses the next point to walk to and holds it until it is reached, expires or the goal shifts.
 * Age grows only through Tick, so without that call a hold would not time out.
 */
#include "player/AutoplayRoute.h"

using platform::Vector3;

float AutoplayRoute::GroundDistance(const Vector3& a, const Vector3& b) {
    return glm::distance(platform::Vector2(a.x, a.z), platform::Vector2(b.x, b.z));
}

Vector3 AutoplayRoute::Next(const Vector3& from, const Vector3& goal, const std::vector<Vector3>& corners) {
    if (held_ && age_ < kHoldSeconds && GroundDistance(goal, goal_) < kSameGoal &&
        GroundDistance(from, corner_) > kReached)
        return corner_;
    Vector3 next = goal;
    for (const Vector3& corner : corners) {
        if (GroundDistance(corner, from) > kReached) {
            next = corner;
            break;
        }
    }
    // Only a turn is worth holding: heading straight for the goal is re-read every frame.
    held_ = GroundDistance(next, goal) > kReached;
    // Stored only with a fresh choice, so a slowly drifting goal still breaks the hold once 2 m
    // from here.
    goal_ = goal;
    corner_ = next;
    age_ = 0;
    return next;
}
