// The game binary: reads the command line into RunOptions and runs the Application.
// Exit codes: 0 normal end, 1 start-up failure, 2 bad command line, 3 script failure.
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>
#include <string>

#include "GameTypes.h"
#include "core/Constants.h"
#include "platform/core/Log.h"
#include "platform/runner/Application.h"
#include "platform/runner/StopSignal.h"
#include "player/InputManager.h"

namespace {

constexpr int kUsageError = 2;

// Follows the CLI11 validator convention: an empty string accepts the value, any other text is the
// error shown to the user.
std::string PositiveFinite(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // stod stops at the first character it cannot use, so the length test catches trailing
        // text: "1.5s" uses 3 of 4 characters and is refused. It also parses "inf" and "nan",
        // which isfinite turns away. Text with no number, or one out of range, throws and falls
        // through to the message.
        if (used == text.size() && std::isfinite(value) && value > 0) return {};
    } catch (const std::exception&) {
    }
    return "needs a number > 0, got '" + text + "'";
}

std::string PositiveInteger(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        // A fraction fails the length test, since stoll reads only the "2" of "2.5".
        if (used == text.size() && value > 0) return {};
    } catch (const std::exception&) {
    }
    return "needs a whole number > 0, got '" + text + "'";
}

// Tests only whether the text parses; main parses it again for the value and dereferences that
// result on the strength of this check.
std::string BenchSkipText(const std::string& text) {
    return platform::BenchSkip::Parse(text) ? std::string() : "needs frames (120) or seconds (2.5s)";
}

std::string LogLevelName(const std::string& text) {
    return platform::Log::ParseLevel(text) ? std::string() : "needs trace, debug, info, warn, error or off";
}

// CLI11 keeps references to these variables and fills them during parse, so they must outlive the
// app's parsing. The three strings are held apart from RunOptions because main converts or tests
// them afterwards.
void AddOptions(CLI::App& app, platform::RunOptions& o, std::string& dataDir, std::string& level,
                std::string& benchSkip) {
    auto* headless = app.add_flag("--headless", o.headless, "Run without window or sound, at a fixed step");
    app.add_option("--data-dir", dataDir, "Folder for saves, settings and the log");
    app.add_option("--seconds", o.seconds, "Stop after S seconds of game time")->check(PositiveFinite);
    app.add_option("--frames", o.frames, "Stop after N frames")->check(PositiveInteger);
    app.add_option("--seed", o.seed, "Seed of the random generator, for repeatable runs");
    // A missing script file is refused while parsing, so it ends the program with the usage code
    // before the run starts.
    app.add_option("--script", o.script, "Drive the run with a script: one JSON command per line")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Write the last frame as PNG (window mode)")
        ->excludes(headless);
    app.add_option("--log-level", level, "trace, debug, info, warn, error or off")->check(LogLevelName);
    auto* fullscreen = app.add_flag("--fullscreen", o.fullscreen, "Fill the desktop");
    // A windowed run is the default; the flag exists so a script or shortcut can say so outright.
    app.add_flag("--windowed", o.windowed, "Run in a resizable window (the default)")->excludes(fullscreen);
    app.add_option("--width", o.width, "Window width")->check(PositiveInteger);
    app.add_option("--height", o.height, "Window height")->check(PositiveInteger);
    app.add_option("--input", o.input, "Input scheme: mobile or pc")->check(CLI::IsMember({"mobile", "pc"}));
    auto* bench =
        app.add_flag("--bench", o.bench, "Print frame-time statistics (median, p99) when the run ends");
    app.add_option("--bench-skip", benchSkip, "Leave the first frames (120) or seconds (2.5s) out of --bench")
        ->check(BenchSkipText)
        ->needs(bench);
    app.add_option("--scene", o.scene, "Open this scene after start-up (e.g. Showcase)");
    app.add_flag("--autoplay", o.autoplay, "A bot plays the levels through the test input source");
    app.add_flag("--dev", o.dev,
                 "Developer tools: I wins the level, F1 opens the scene explorer, the HUD shows win/lose "
                 "buttons (always on in a ZINTRA_DEV build)");
    app.add_option("--record-demo", o.recordDemo,
                   "Record the level played as a help-video demonstration into FILE (tools/record_demo.py)");
}

}  // namespace

int main(int argc, char** argv) {
    // First of all: a SIGINT or SIGTERM during start-up still ends the run cleanly.
    platform::StopSignal::Install();
    CLI::App app{"Zintra, a 3D action shooter", "zintra"};
    platform::RunOptions options;
    std::string dataDir, level = "info", benchSkip;
    bool version = false;
    AddOptions(app, options, dataDir, level, benchSkip);
    app.add_flag("--version", version, "Print the version and exit");
    try {
        // Nothing bound by AddOptions has its command-line value until this call returns.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would be reported as a usage error on stderr.
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "zintra: " << e.what() << "\n\n" << app.help();
        return kUsageError;
    }
    // Tested after parsing, so a bad option beside --version still gives the usage error.
    if (version) {
        std::cout << "zintra " ZINTRA_VERSION << std::endl;
        return 0;
    }
#ifdef ZINTRA_DEV_BUILD
    // Must precede the isProductionBuild assignment below, which reads this flag.
    options.dev = true;
#endif
    // Without --data-dir the default already in RunOptions stays.
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!benchSkip.empty()) options.benchSkip = *platform::BenchSkip::Parse(benchSkip);
    // Counts whether the option was given, not its value, so a --width equal to the default still
    // marks the window as chosen.
    for (const char* flag : {"--fullscreen", "--windowed", "--width", "--height"})
        if (app.count(flag) > 0) options.windowChosen = true;
    // The level is either the initial "info" or text that LogLevelName accepted, which is what the
    // dereference relies on.
    options.logLevel = *platform::Log::ParseLevel(level);

    RegisterGameTypes();
    // These two settings are read from options here because the last line moves options into the
    // Application.
    Constants::isProductionBuild = !options.dev;
    InputManager::desktopInputType = options.input == "mobile" ? InputType::MOBILE : InputType::PC;
    return platform::Application(std::move(options)).Run();
}
