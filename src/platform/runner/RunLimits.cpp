#include "platform/runner/RunLimits.h"

#include "platform/core/Time.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/ScriptDriver.h"

namespace platform {

namespace {
// Sixty steps of 1/60 s add up to a hair under one second.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RunLimits::RunLimits(const RunOptions& options, const ScriptDriver* driver)
    : options_(options), driver_(driver) {}

bool RunLimits::Reached(std::int64_t framesRun) const {
    if (options_.frames && framesRun >= *options_.frames) return true;
    if (options_.seconds && Time::unscaledTimeExact + kTimeEpsilon >= *options_.seconds) return true;
    if (!driver_) return false;
    if (driver_->quitRequested()) return true;
    return driver_->finished() && !options_.frames && !options_.seconds;
}

}  // namespace platform
