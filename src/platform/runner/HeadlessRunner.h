#pragma once

namespace platform {

class ScriptDriver;
class World;
struct RunOptions;

// Runs the world with no window or sound at a fixed 1/60 s step, as fast as the machine allows.
class HeadlessRunner {
public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit HeadlessRunner(const RunOptions& options) : options_(options) {}
    // The process exit code: 0 when the run ended normally, 3 when the script failed.
    int Run(World& world, const ScriptDriver* driver);

private:
    const RunOptions& options_;
};

}  // namespace platform
