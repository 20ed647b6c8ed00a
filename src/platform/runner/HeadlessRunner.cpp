#include "platform/runner/HeadlessRunner.h"

#include <cstdint>
#include <iostream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/runner/RunLimits.h"
#include "platform/runner/ScriptDriver.h"
#include "platform/runner/StopSignal.h"

namespace platform {

int HeadlessRunner::Run(World& world, const ScriptDriver* driver) {
    const RunLimits limits(options_, driver);
    StopSignal::Install();
    int code = 0;
    for (std::int64_t frames = 0; !StopSignal::Requested();) {
        world.Step(kStep);
        ++frames;
        if (driver && driver->failure()) {
            std::cerr << driver->failure()->Report() << std::endl;
            code = 3;
            break;
        }
        if (limits.Reached(frames)) break;
    }
    if (StopSignal::Requested()) Log::Info("HeadlessRunner : stopped by a signal");
    StopSignal::Uninstall();
    return code;
}

}  // namespace platform
