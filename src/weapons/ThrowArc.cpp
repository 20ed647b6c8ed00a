/*
 * Solves a throw at a fixed elevation and samples the resulting parabola. Solve yields a velocity
 * and a flight time; Points spreads samples over that time through Position, and Draw copies them
 * to a line. Callers should pass the same start and gravity to Solve and to Draw, since the arc
 * stores neither.
 */
#include "weapons/ThrowArc.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"

namespace Zintra::Weapon {

std::optional<ThrowArc> ThrowArc::Solve(const platform::Vector3& start,
                                        const platform::Quaternion& startRotation,
                                        const platform::Vector3& target, float launchAngleDegrees,
                                        float gravityY) {
    // The target supplies only distance and height; the direction comes from startRotation, which
    // must already face it.
    const float d = glm::length(platform::Vector2(target.x - start.x, target.z - start.z));
    const float h = target.y - start.y;
    const float a = glm::radians(launchAngleDegrees);
    const float denominator = 2 * (h - d * std::tan(a));
    if (d < 1e-4f || gravityY == 0 || denominator == 0) return std::nullopt;
    // From h = d tan a + g d² / (2 v²), with v the horizontal speed. For d = 10, h = 0, 45 degrees
    // and gravity -9.81 this is -981 / -20 = 49.05, so v is about 7.0.
    const float square = d * d * gravityY / denominator;
    // Beyond the reach of this angle (or pointing down a drop it cannot make): no arc.
    if (!(square > 0) || !std::isfinite(square)) return std::nullopt;
    const float v = std::sqrt(square);
    ThrowArc arc;
    arc.velocity = startRotation * platform::Vector3(0, v * std::tan(a), v);
    // The time to rise and come back to launch height, about 1.43 s for v = 7.0 at 45 degrees.
    arc.flightTime = std::fabs((v / std::cos(a)) * 2 * std::sin(a) / gravityY);
    return arc;
}

platform::Vector3 ThrowArc::Position(float t, const platform::Vector3& start,
                                     const platform::Vector3& velocity, float gravityY) {
    return start + velocity * t + 0.5f * platform::Vector3(0, gravityY, 0) * t * t;
}

float ThrowArc::CurrentGravityY() {
    platform::World* world = platform::World::Current();
    platform::PhysicsWorld* physics = world ? world->GetSystem<platform::PhysicsWorld>() : nullptr;
    return physics ? physics->gravity().y : -9.81f;
}

std::vector<platform::Vector3> ThrowArc::Points(const platform::Vector3& start, float gravityY,
                                                int count) const {
    std::vector<platform::Vector3> points;
    // count must not be negative: the cast would turn it into a huge size.
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last point at flightTime: 30 points over 1.43 s lie about
        // 0.049 s apart. A single point would divide by zero, so it sits at the start.
        const float t = count > 1 ? flightTime / static_cast<float>(count - 1) * static_cast<float>(i) : 0;
        points.push_back(Position(t, start, velocity, gravityY));
    }
    return points;
}

void ThrowArc::Draw(platform::LineRenderer* line, const platform::Vector3& start, float gravityY,
                    int count) const {
    if (!line) return;
    const auto points = Points(start, gravityY, count);
    line->SetPositionCount(count);
    for (int i = 0; i < count; ++i) line->SetPosition(i, points[static_cast<std::size_t>(i)]);
}

}  // namespace Zintra::Weapon
