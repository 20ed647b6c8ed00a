#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/runner/BenchSkip.h"

namespace platform {

// Everything the command line decides about a run; main.cpp fills it, Application runs it.
struct RunOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;     // saves, settings and log under one folder
    std::optional<double> seconds;                    // stop after this much unscaled game time
    std::optional<std::int64_t> frames;               // stop after this many frames
    std::optional<std::uint64_t> seed;                // repeatable runs; unset: seeded from the system
    std::optional<std::filesystem::path> script;      // one JSON command per line
    std::optional<std::filesystem::path> screenshot;  // PNG of the last frame (window mode)
    Log::Level logLevel = Log::Level::Info;
    bool fullscreen = false;  // --fullscreen fills the desktop
    bool windowed = false;    // --windowed: a resizable window, which is also what neither flag gives
    int width = 1280;
    int height = 720;
    // The command line chose the window (one of the four flags above): it then wins over the stored
    // options for this run.
    bool windowChosen = false;
    std::string input = "pc";          // "mobile" or "pc": which input scheme the game presents
    bool bench = false;                // print frame-time medians and 99th percentiles at the end
    BenchSkip benchSkip;               // the start of a --bench run left out of its figures
    std::optional<std::string> scene;  // a scene to open after start-up instead of the game's flow
    bool autoplay = false;             // a bot plays the levels through the test input source
    bool dev = false;                  // developer tools on (--dev, or always in a development build)
    std::optional<std::filesystem::path> recordDemo;  // write the level played as a demonstration

    // Loaded right after the start-up scene when that scene started no load of its own. The
    // start-up scene's managers will load the next scene themselves; the game then sets this empty.
    std::string initialScene = "Main Scene";
    std::string startupScene = "Startup";

    // The options of the run in progress (defaults outside a run, e.g. in unit tests), for game
    // code that adapts to them: the input scheme, autoplay, headless.
    static const RunOptions& Current();
    static void SetCurrent(const RunOptions& options);
};

}  // namespace platform
