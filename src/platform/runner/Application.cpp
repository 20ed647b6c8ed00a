#include "platform/runner/Application.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TestInputState.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/HeadlessRunner.h"
#include "platform/runner/ScriptDriver.h"
#include "platform/runner/ScriptParser.h"
#include "platform/runner/WindowRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/UrlOpener.h"

namespace platform {

namespace {

// An installed game keeps its assets in <prefix>/share/zintra beside <prefix>/bin/zintra, wherever
// the prefix is (/usr, /usr/local, a DESTDIR); empty when this binary is not installed that way.
std::filesystem::path InstalledAssets() {
    std::error_code error;
    const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    auto assets = binary.parent_path().parent_path() / "share" / "zintra";
    return std::filesystem::is_directory(assets / "scenes", error) ? assets : std::filesystem::path();
}

}  // namespace

std::filesystem::path Application::AssetRoot() {
    const char* overridden = std::getenv("ZINTRA_ASSETS");
    if (overridden && *overridden) return overridden;
    if (auto installed = InstalledAssets(); !installed.empty()) return installed;
    return ZINTRA_SOURCE_ASSETS;
}

void Application::ReportFatal(const std::exception& e) {
    Log::Error("Application : ", e.what());
    // The log writes to stderr too; print here only what it was told to keep quiet.
    if (!Log::ShouldLog(Log::Level::Error)) std::cerr << "Application : " << e.what() << std::endl;
}

int Application::Run() {
    try {
        StartServices();
    } catch (const std::exception& e) {
        ReportFatal(e);
        return 1;
    }
    int code = 1;
    try {
        code = RunWorld();
    } catch (const std::exception& e) {
        ReportFatal(e);
        code = 1;
    }
    StopServices();
    return code;
}

void Application::StartServices() {
    RunOptions::SetCurrent(options_);
    DataPaths::Configure(options_.dataDir);
    // Before anything is written there: a second game on the folder stops here, touching nothing.
    lock_.emplace(DataPaths::DataDir());
    Log::Init(DataPaths::StateDir() / "zintra.log", options_.logLevel);
    // On the main thread: the handler's alternate signal stack belongs to this thread.
    CrashReporter::Install();
    UrlOpener::SetRecordOnly(options_.headless);  // a headless run never starts a browser
    if (options_.seed)
        Random::Seed(*options_.seed);
    else
        Random::SeedFromSystem();
    PlayerPrefs::Open(DataPaths::DataDir() / KeyValueStore::kFileName);
    const auto assets = AssetRoot();
    Log::Info("Application : assets from ", assets.string());
    AssetDatabase::SetRoot(assets);
    Keyboard::Reset();
    Input::State().Reset();
    RegisterEngineTypes();
    TestInputState::Reset();
}

void Application::StopServices() {
    AnalyticsWriter::ShutdownShared();  // whatever is still queued reaches the disk
    if (PlayerPrefs::IsOpen()) {
        PlayerPrefs::Save();
        PlayerPrefs::Close();
    }
    Log::Shutdown();
    lock_.reset();
}

void Application::LoadStartScenes(SceneManager& scenes) {
    if (options_.scene) scenes.SetFirstSceneOverride(*options_.scene);
    scenes.LoadScene(options_.startupScene);
    // The start-up scene's managers load the next scene themselves (from Awake); a start-up scene
    // without them (tools, tests) leaves it to the runner.
    if (scenes.isLoading()) return;
    if (options_.scene)
        scenes.LoadScene(*options_.scene);
    else if (!options_.initialScene.empty())
        scenes.LoadScene(options_.initialScene);
}

int Application::RunWorld() {
    // Read the whole script first: a mistake anywhere in it fails before the game starts.
    std::vector<ScriptCommand> commands;
    if (options_.script) {
        try {
            commands = ScriptParser::ParseFile(*options_.script);
        } catch (const ScriptError& e) {
            std::cerr << e.Report() << std::endl;
            return 3;
        }
    }
    // The window (and its GL context) outlives the world, whose renderers free GL objects.
    std::optional<WindowRunner> window;
    if (!options_.headless) {
        window.emplace(options_);
        if (!window->Open()) return 1;
    }
    World world;
    world.SetTimingEnabled(options_.bench);
    if (window) window->Attach(world);
    // The script plays where the window's events arrive, ahead of every system that reads input.
    ScriptDriver* driver = nullptr;
    if (options_.script) {
        if (!world.GetSystem<InputSystem>()) world.AddSystem<InputSystem>();
        ScriptDriver::ScreenshotHook shot;
        if (window) shot = [&window](const std::filesystem::path& file) { window->RequestScreenshot(file); };
        driver = world.AddSystem<ScriptDriver>(world, std::move(commands), std::move(shot));
    }
    InstallEngineSystems(world, options_, window.has_value());
    LoadStartScenes(*world.GetSystem<SceneManager>());
    if (window) return window->Run(world, driver);
    return HeadlessRunner(options_).Run(world, driver);
}

}  // namespace platform
