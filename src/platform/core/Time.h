#pragma once
#include <cstdint>

namespace platform {

// Frame clock, advanced once per frame by the world. Game code reads these like the engine's
// own time values; only timeScale (and fixedDeltaTime) are meant to be written by game code.
class Time {
public:
    static inline float deltaTime = 0;  // scaled; equals fixedDeltaTime inside FixedUpdate
    static inline float unscaledDeltaTime = 0;
    static inline float time = 0;  // scaled seconds since the world started
    static inline float unscaledTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0;
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch never becomes a huge step
    static inline std::int64_t frameCount = 0;

    // Precise clocks behind the float views, so long runs and waits do not drift.
    static inline double timeExact = 0;
    static inline double unscaledTimeExact = 0;

    static void Reset();
    // Advances by one frame of real time; returns the scaled delta.
    static float Advance(double realDelta);
};

}  // namespace platform
