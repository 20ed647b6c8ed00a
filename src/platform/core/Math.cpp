/*
 * Converts between Euler angles in degrees and quaternions, and builds a rotation that faces a
 * direction. EulerAngles undoes the multiplication order used in Euler, so the two must change
 * together.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace platform::math {

Quaternion Euler(const Vector3& d) {
    const Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Right());
    const Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Up());
    const Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Forward());
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -0.00001 rounds to 360 once 360 is added, which would break the [0,
    // 360) range. Ordinary input: -90 gives 270, 725 gives 5.
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Matrix columns are the rotated axes; R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = -m[2][1];
    // Rounding can push the value just past 1, where asin returns NaN.
    float x = std::asin(glm::clamp(sinX, -1.0f, 1.0f));
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& direction, const Vector3& up) {
    const float len = glm::length(direction);
    // Too short to have a direction, so the result is the identity (w comes first).
    if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
    const Vector3 f = direction / len;
    Vector3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to the direction. Looking along +Y with the
    // default up, Right() takes its place.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? Up() : Right(), f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace platform::math
