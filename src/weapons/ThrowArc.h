#pragma once
// Ballistic arc shared by the throwable and the arc preview: the launch velocity that lands on a
// marker at a given elevation, the flight time, and points along the flight.
#include <optional>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Math.h"

namespace Zintra::Weapon {

struct ThrowArc {
    platform::Vector3 velocity{0, 0, 0};
    float flightTime = 0;

    // Empty when the marker cannot be reached at that angle (or lies on the start).
    // `startRotation` turns the local launch vector (0, v tan a, v) into the world.
    static std::optional<ThrowArc> Solve(const platform::Vector3& start,
                                         const platform::Quaternion& startRotation,
                                         const platform::Vector3& target, float launchAngleDegrees,
                                         float gravityY);
    static platform::Vector3 Position(float t, const platform::Vector3& start,
                                      const platform::Vector3& velocity, float gravityY);
    // The physics world's vertical gravity (the standard value without one).
    static float CurrentGravityY();
    std::vector<platform::Vector3> Points(const platform::Vector3& start, float gravityY, int count) const;
    // Lays the line along `count` points of the flight (nothing without a line).
    void Draw(platform::LineRenderer* line, const platform::Vector3& start, float gravityY, int count) const;
};

}  // namespace Zintra::Weapon
