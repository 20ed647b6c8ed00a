#pragma once
// Vector, quaternion and colour types shared by the engine and the game.
// Axes: +X right, +Y up, +Z forward (a positive turn about Y swings forward towards right).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    // Each channel from a (t = 0) to b (t = 1); t is not clamped.
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

namespace math {
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

inline Vector3 Forward() {
    return {0, 0, 1};
}
inline Vector3 Up() {
    return {0, 1, 0};
}
inline Vector3 Right() {
    return {1, 0, 0};
}

// Rotation from Euler angles in degrees, applied about Z, then X, then Y.
Quaternion Euler(const Vector3& degrees);
// Inverse of Euler(): each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// Rotation whose forward axis points along direction, with up as close to `up` as possible.
Quaternion LookRotation(const Vector3& direction, const Vector3& up = Up());
}  // namespace math

}  // namespace platform
