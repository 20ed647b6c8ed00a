#pragma once
#include <cstdint>

namespace platform {

class ScriptDriver;
struct RunOptions;

// When a run is over: after --frames frames, after --seconds of unscaled game time, when the script
// quits, or, with a script and neither limit, when the script ends. Without any of these it never is.
class RunLimits {
public:
    RunLimits(const RunOptions& options, const ScriptDriver* driver);
    // Asked after each frame, with the number of frames run so far.
    bool Reached(std::int64_t framesRun) const;

private:
    const RunOptions& options_;
    const ScriptDriver* driver_;
};

}  // namespace platform
