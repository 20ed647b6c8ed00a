#pragma once
#include <limits>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace platform {

// The movements a body of primitives can show for an animator state (there are no skinned models).
enum class PoseType { Idle, Bob, Walk, Run, Lunge, Swing, Spin, Shrink, Roll, Fall, Hit, Jump };

// A pose as a graph names it: "pose": {"type": "lunge", "amplitude": 0.6, "peak": 0.4}.
// Settings left out take the pose's own defaults (see ProceduralPose.cpp), so most states only
// name the type. Frequencies count cycles per clip, so a looping state repeats seamlessly.
struct PoseSettings {
    static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

    PoseType type = PoseType::Idle;
    float amplitude = kUnset;  // metres of movement (bob, lunge, roll, fall, hit, jump)
    float frequency = kUnset;  // cycles or turns per clip
    float angle = kUnset;      // degrees of turn, sway or tilt
    float peak = kUnset;       // normalized time of the furthest point of a jab or swing
    Vector3 axis{0, 0, 0};     // direction of movement or turn in the object's space; zero: the pose's own
    Vector3 pivot{0, 0, 0};    // the point a spin or roll turns about, in the object's space

    void Fields(FieldVisitor& v);
    // Fills every unset value from the pose type's defaults.
    void ApplyDefaults();
};

// An offset from the body's rest pose: added position, rotation applied in the parent's space,
// scale factor.
struct PoseSample {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};

    bool operator==(const PoseSample&) const = default;
};

class ProceduralPose {
public:
    // The pose at a state's normalized time; `loop` states repeat, others hold their last frame.
    static PoseSample Sample(const PoseSettings& settings, double normalizedTime, bool loop);
    // From a (w = 0) to b (w = 1).
    static PoseSample Blend(const PoseSample& a, const PoseSample& b, float w);
    // `base` with w of `offset` added on top.
    static PoseSample Add(const PoseSample& base, const PoseSample& offset, float w);
};

}  // namespace platform

ZINTRA_ENUM(platform::PoseType, {"idle", 0}, {"bob", 1}, {"walk", 2}, {"run", 3}, {"lunge", 4}, {"swing", 5},
            {"spin", 6}, {"shrink", 7}, {"roll", 8}, {"fall", 9}, {"hit", 10}, {"jump", 11});
