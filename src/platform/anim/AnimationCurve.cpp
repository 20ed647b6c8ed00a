/*
 * Evaluates keyed curves and builds the common shapes. Evaluate wraps the time into the keyed
 * span, finds the two keys around it by binary search and joins them with a cubic Hermite
 * polynomial. The search needs the keys sorted by time: AddKey keeps that order, while keys given
 * to the constructor or read through Fields are used in the order they come.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Maps t into [start, end] by repeating (loop) or reflecting (ping-pong) the span.
float WrapInto(float t, float start, float end, WrapMode mode) {
    const float span = end - start;
    if (mode == WrapMode::Clamp || span <= 0) return std::clamp(t, start, end);
    if (mode == WrapMode::Loop) {
        // fmod keeps the sign of its first argument, so times before the start need one more span:
        // with keys from 0 to 2, t = -0.5 gives -0.5 and then 1.5.
        float local = std::fmod(t - start, span);
        if (local < 0) local += span;
        return start + local;
    }
    // A full there-and-back takes two spans. With keys from 0 to 2, t = 3 lies on the way back and
    // reads at 4 - 3 = 1.
    float local = std::fmod(t - start, 2 * span);
    if (local < 0) local += 2 * span;
    return start + (local <= span ? local : 2 * span - local);
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // This has to precede the polynomial, where an infinite slope times a zero weight would give
    // NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0;
}
}  // namespace

void AnimationCurve::Fields(FieldVisitor& v) {
    v("keys", keys);
    v("preWrapMode", preWrapMode);
    v("postWrapMode", postWrapMode);
}

float AnimationCurve::WrapTime(float t) const {
    const float start = keys.front().time, end = keys.back().time;
    if (t < start) return WrapInto(t, start, end, preWrapMode);
    if (t > end) return WrapInto(t, start, end, postWrapMode);
    return t;
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys[0].value;
    t = WrapTime(t);
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Keyframe& k) { return time < k.time; });
    if (next == keys.begin()) return keys.front().value;
    // upper_bound looks for a key strictly later than t, so a time exactly on the last key lands
    // here.
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, t);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys.end() && at->time == key.time) return -1;
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    // Inserted flat first, because the neighbours are known only from the index. Between (0, 0)
    // and (2, 4) a new key at time 1 gets slope 2, whatever its value; the neighbours keep their
    // own tangents.
    const int index = AddKey(Keyframe{time, value, 0, 0});
    if (index < 0) return index;
    const bool hasPrev = index > 0, hasNext = index + 1 < length();
    float tangent = 0;
    if (hasPrev && hasNext)
        tangent = Slope(keys[index - 1], keys[index + 1]);
    else if (hasPrev)
        tangent = Slope(keys[index - 1], keys[index]);
    else if (hasNext)
        tangent = Slope(keys[index], keys[index + 1]);
    keys[index].inTangent = keys[index].outTangent = tangent;
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys.erase(keys.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times give slope 0 instead of a division by zero.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

}  // namespace platform
