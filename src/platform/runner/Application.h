#pragma once
#include <exception>
#include <filesystem>
#include <optional>

#include "platform/runner/InstanceLock.h"
#include "platform/runner/RunOptions.h"

namespace platform {

class SceneManager;

// One run of the game: starts the services in their order (paths, the data folder's lock, log,
// random, prefs, assets), builds the world with its scene manager, loads the start-up scene, hands
// the world to the headless or the window runner, and shuts everything down again.
// Exit codes: 0 a normal end, 1 a start-up or asset failure, 3 a script failure.
class Application {
public:
    explicit Application(RunOptions options) : options_(std::move(options)) {}
    int Run();

    // The asset folder: $ZINTRA_ASSETS when set, else an installed game's share/zintra found from
    // the binary's own place, else the source tree's assets/.
    static std::filesystem::path AssetRoot();

private:
    void StartServices();
    void StopServices();
    void LoadStartScenes(SceneManager& scenes);
    int RunWorld();
    static void ReportFatal(const std::exception& e);

    RunOptions options_;
    std::optional<InstanceLock> lock_;  // held from before the log and the store open until both closed
};

}  // namespace platform
