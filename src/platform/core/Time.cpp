/*
 * Turns a frame's real time into clamped and scaled steps and adds them to the double clocks, from
 * which the float ones are derived.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    timeExact = unscaledTimeExact = 0;
}

float Time::Advance(double realDelta) {
    // With the default maximum, a 2 s hitch counts as 1/3 s even in unscaled time, and a negative
    // delta as 0.
    const double clamped = std::clamp(realDelta, 0.0, static_cast<double>(maximumDeltaTime));
    const double scaled = clamped * std::max(0.0f, timeScale);
    unscaledDeltaTime = static_cast<float>(clamped);
    deltaTime = static_cast<float>(scaled);
    unscaledTimeExact += clamped;
    timeExact += scaled;
    unscaledTime = static_cast<float>(unscaledTimeExact);
    time = static_cast<float>(timeExact);
    ++frameCount;
    return deltaTime;
}

}  // namespace platform
