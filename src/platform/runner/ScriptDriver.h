#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/runner/ScriptCommand.h"
#include "platform/runner/ScriptError.h"

namespace platform {

class World;

// Runs a parsed script inside the frame loop: each frame's EarlyUpdate executes commands until one
// has to wait. Add it where the window's events are read (after InputSystem, before the event system
// and the scene loader), so its keys and pointers reach the frame exactly as a keyboard's, a mouse's
// or a finger's would: the UI's navigation and cancel, the widgets and the game all see them. Waits and
// timeouts count unscaled game time, so a paused game (time scale 0) does not stall a script, and a headless
// run waits no real time at all. The first failing command stops the script; the runner reads failure() and
// ends the process.
class ScriptDriver final : public WorldSystem {
public:
    using ScreenshotHook = std::function<void(const std::filesystem::path&)>;

    // Names of the views on screen, for dumps; the view framework sets it.
    static inline std::function<std::vector<std::string>()> activeViews;

    // Without a screenshot hook (headless) the screenshot command fails.
    ScriptDriver(World& world, std::vector<ScriptCommand> commands, ScreenshotHook screenshot = {});

    void EarlyUpdate() override;

    bool finished() const { return next_ >= commands_.size(); }
    bool quitRequested() const { return quit_; }
    const std::optional<ScriptError>& failure() const { return failure_; }
    // Stopped for any reason: finished, quit or failed.
    bool stopped() const { return finished() || quit_ || failure_.has_value(); }

private:
    void RunCommands();
    // True when the command is complete; false to resume it next frame. Throws ScriptError.
    bool Execute(const ScriptCommand& c);
    void Begin(const ScriptCommand& c);
    bool WaitUntilHolds(const ScriptCommand& c) const;
    void Click(const ScriptCommand& c);
    void Call(const ScriptCommand& c);
    void Dump(const ScriptCommand& c);
    void Pointer(const ScriptCommand& c);
    void ReleasePendingKeys();

    World& world_;
    std::vector<ScriptCommand> commands_;
    ScreenshotHook screenshot_;
    std::size_t next_ = 0;
    bool begun_ = false;   // the current command's wait has started
    double deadline_ = 0;  // unscaled seconds
    std::int64_t untilFrame_ = 0;
    std::vector<int> keysToRelease_;  // "key" presses, released the frame after
    std::set<int> fingersDown_;       // the script's fingers on the screen
    bool quit_ = false;
    std::optional<ScriptError> failure_;
};

}  // namespace platform
