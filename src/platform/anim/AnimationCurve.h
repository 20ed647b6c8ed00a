#pragma once
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace platform {

// How a curve reads before its first key and after its last one.
enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

// One point of a curve: the value at a time and the slopes arriving at and leaving it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void Fields(FieldVisitor& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A curve of Hermite segments between keys kept in time order. A plain record, so it serves as a
// configured field ("keys", "preWrapMode", "postWrapMode") of any component or configuration asset.
// An infinite tangent makes its segment stepped (the value holds until the next key).
struct AnimationCurve {
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    void Fields(FieldVisitor& v);

    // The value at time t; 0 for a curve without keys.
    float Evaluate(float t) const;
    // Inserts a key in time order and returns its index; -1 when a key at that time exists.
    int AddKey(const Keyframe& key);
    // A key whose tangent follows its neighbours, so the curve passes through smoothly.
    int AddKey(float time, float value);
    void RemoveKey(int index);
    // The number of keys.
    int length() const { return static_cast<int>(keys.size()); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: starts and stops gently.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    float WrapTime(float t) const;
};

}  // namespace platform

ZINTRA_ENUM(platform::WrapMode, {"Clamp", 0}, {"Loop", 1}, {"PingPong", 2});
