/*
 * Steps the world in a loop, without waiting between frames, until a stop signal, a script failure
 * or a run limit ends it. Each step advances the game by kStep, however long it took in real time;
 * the clock is read only for the bench figures.
 */
#include "platform/runner/HeadlessRunner.h"

#include <chrono>
#include <cstdint>
#include <iostream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/runner/FrameStats.h"
#include "platform/runner/RunLimits.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/ScriptDriver.h"
#include "platform/runner/StopSignal.h"

namespace platform {

int HeadlessRunner::Run(World& world, const ScriptDriver* driver) {
    const RunLimits limits(options_, driver);
    // Normally already in place since main began; a stop asked for meanwhile ends the run at once.
    StopSignal::Install();
    int code = 0;
    FrameStats stats;
    for (std::int64_t frames = 0; !StopSignal::Requested();) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(kStep);
        // Skips counts frames from 1: with a skip of 120, frame 120 is left out and 121 is the
        // first recorded.
        if (options_.bench && !options_.benchSkip.Skips(frames + 1, static_cast<double>(frames + 1) * kStep))
            stats.Record(
                world,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frames;
        // Tested before the limits, so a script failing on the last allowed frame still yields 3.
        if (driver && driver->failure()) {
            std::cerr << driver->failure()->Report() << std::endl;
            code = 3;
            break;
        }
        if (limits.Reached(frames)) break;
    }
    if (StopSignal::Requested()) Log::Info("HeadlessRunner : stopped by a signal");
    if (options_.bench) std::cout << stats.Report() << std::flush;
    return code;
}

}  // namespace platform
