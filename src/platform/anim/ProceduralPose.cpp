#include "platform/anim/ProceduralPose.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kTau = 6.28318530717958647692f;
constexpr float kPi = kTau / 2;

struct PoseDefaults {
    float amplitude, frequency, angle, peak;
    Vector3 axis;
};

// Sizes that read at a glance on a body about one metre wide and two tall.
const PoseDefaults& DefaultsFor(PoseType type) {
    static const PoseDefaults table[] = {
        {0.0f, 1, 0, 0.5f, {0, 1, 0}},    // idle: still
        {0.05f, 1, 0, 0.5f, {0, 1, 0}},   // bob: up and down
        {0.06f, 1, 5, 0.5f, {0, 1, 0}},   // walk: two steps per cycle, sway about forward
        {0.12f, 1, 8, 0.5f, {0, 1, 0}},   // run: higher steps, more sway, leaning forward
        {0.6f, 1, 0, 0.4f, {0, 0, 1}},    // lunge: jab forward, furthest at 40 %
        {0.0f, 1, 70, 0.4f, {0, 1, 0}},   // swing: turn about Y and back
        {0.0f, 1, 360, 0.5f, {0, 1, 0}},  // spin: whole turns about Y
        {0.0f, 1, 0, 0.5f, {0, 1, 0}},    // shrink: down to nothing
        {1.0f, 1, 360, 0.5f, {1, 0, 0}},  // roll: turns about the right axis, moving forward
        {0.5f, 1, 90, 0.5f, {0, 0, 1}},   // fall: tips over about forward onto its side
        {0.15f, 1, 12, 0.5f, {0, 0, 1}},  // hit: knocked back and tilted
        {1.0f, 1, 0, 0.5f, {0, 1, 0}},    // jump: an arc up and down
    };
    return table[static_cast<int>(type)];
}

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// Out to 1 at `peak`, back to 0 at the end of the clip.
float Jab(float u, float peak) {
    peak = std::clamp(peak, 0.01f, 0.99f);
    return u < peak ? Smooth(u / peak) : 1 - Smooth((u - peak) / (1 - peak));
}

Quaternion Turn(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * math::kDeg2Rad, axis);
}

PoseSample Gait(const PoseSettings& s, float u, float leanDegrees) {
    PoseSample out;
    const float phase = kTau * s.frequency * u;
    out.position = s.axis * (s.amplitude * std::abs(std::sin(phase)));  // two footfalls per cycle
    out.rotation = Turn(s.angle * std::sin(phase), math::Forward()) * Turn(leanDegrees, math::Right());
    return out;
}
}  // namespace

void PoseSettings::Fields(FieldVisitor& v) {
    v("type", type);
    v("amplitude", amplitude);
    v("frequency", frequency);
    v("angle", angle);
    v("peak", peak);
    v("axis", axis);
    v("pivot", pivot);
}

void PoseSettings::ApplyDefaults() {
    const PoseDefaults& d = DefaultsFor(type);
    if (std::isnan(amplitude)) amplitude = d.amplitude;
    if (std::isnan(frequency)) frequency = d.frequency;
    if (std::isnan(angle)) angle = d.angle;
    if (std::isnan(peak)) peak = d.peak;
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : d.axis;
}

PoseSample ProceduralPose::Sample(const PoseSettings& s, double normalizedTime, bool loop) {
    const float u = loop ? static_cast<float>(normalizedTime - std::floor(normalizedTime))
                         : std::clamp(static_cast<float>(normalizedTime), 0.0f, 1.0f);
    PoseSample out;
    switch (s.type) {
        case PoseType::Idle:
            break;
        case PoseType::Bob:
            out.position = s.axis * (s.amplitude * 0.5f * (1 - std::cos(kTau * s.frequency * u)));
            break;
        case PoseType::Walk:
            return Gait(s, u, 0);
        case PoseType::Run:
            return Gait(s, u, 10);
        case PoseType::Lunge:
            out.position = s.axis * (s.amplitude * Jab(u, s.peak));
            break;
        case PoseType::Swing:
            out.rotation = Turn(s.angle * Jab(u, s.peak), s.axis);
            break;
        case PoseType::Spin:
            out.rotation = Turn(s.angle * s.frequency * u, s.axis);
            out.position = s.pivot - out.rotation * s.pivot;
            break;
        case PoseType::Shrink:
            out.scale = Vector3(1 - Smooth(u));
            break;
        case PoseType::Roll:
            out.rotation = Turn(s.angle * s.frequency * u, s.axis);
            out.position = math::Forward() * (s.amplitude * u) + s.pivot - out.rotation * s.pivot;
            break;
        case PoseType::Fall: {
            const float k = Smooth(u);
            out.rotation = Turn(s.angle * k, s.axis);
            out.position = math::Up() * (-s.amplitude * k);
            break;
        }
        case PoseType::Hit: {
            const float k = std::sin(kPi * u);
            out.position = s.axis * (-s.amplitude * k);
            out.rotation = Turn(-s.angle * k, math::Right());
            break;
        }
        case PoseType::Jump:
            out.position = s.axis * (s.amplitude * 4 * u * (1 - u));
            break;
    }
    return out;
}

PoseSample ProceduralPose::Blend(const PoseSample& a, const PoseSample& b, float w) {
    if (w <= 0) return a;
    if (w >= 1) return b;
    return {glm::mix(a.position, b.position, w), glm::slerp(a.rotation, b.rotation, w),
            glm::mix(a.scale, b.scale, w)};
}

PoseSample ProceduralPose::Add(const PoseSample& base, const PoseSample& offset, float w) {
    const PoseSample part = Blend(PoseSample{}, offset, w);
    return {base.position + part.position, glm::normalize(base.rotation * part.rotation),
            base.scale * part.scale};
}

}  // namespace platform
