#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class RenderSystem;
class ScriptDriver;
class World;
class WindowDisplay;
class WindowEvents;
struct RunOptions;

// Runs the world in an SDL window with an OpenGL 3.3 core context, stepping by real elapsed time.
// Each frame: clear, World::Step (its systems' Render hooks draw after the clear), screenshots
// asked for during the frame, then present. Ends when the window closes, the limits are reached
// or the script stops.
class WindowRunner {
public:
    static constexpr Color kClearColor{0.05f, 0.06f, 0.09f, 1.0f};

    explicit WindowRunner(const RunOptions& options);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Creates the window and the context; with no display to show it on, or on failure, prints why
    // to stderr and returns false.
    bool Open();
    // Adds InputSystem (unless the world has it already) and the window's event pump to the world;
    // call before any other system that feeds or reads input.
    void Attach(World& world);
    // Writes the current frame to `file` once it has been drawn (the script's screenshot).
    void RequestScreenshot(const std::filesystem::path& file);
    // The process exit code: 0 normally, 3 when the script failed, 1 when a screenshot failed.
    int Run(World& world, const ScriptDriver* driver);

private:
    void BeginFrame(RenderSystem* renderer);
    bool WritePendingScreenshots();
    void Close();

    struct Impl;
    const RunOptions& options_;
    std::unique_ptr<Impl> impl_;
    WindowEvents* events_ = nullptr;
    WindowDisplay* display_ = nullptr;
    std::vector<std::filesystem::path> pendingShots_;
};

}  // namespace platform
