// The binary's exit codes and messages, one row per rule: 0 a normal end, 1 a start-up failure,
// 2 a bad command line, 3 a failing script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

// Runs the real binary with a set command line, script or environment and compares its exit code
// and output with what is expected. Each row of kCases becomes one test: the row is turned into
// arguments and an optional script, run from a temporary folder, then checked. The display test
// stands apart because it has to change the environment first. ScopedEnv does that and must stay
// alive until RunZintra returns.
struct ExitCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the run's data folder
    std::string script;             // when set, written to script.txt and passed with --script
    int exitCode;
    std::string inStderr;  // must appear in stderr
    std::string inStdout;
    std::string leavesFile;  // relative to the data folder
};

const ExitCase kCases[] = {
    {"TwoSecondsHeadless",
     {"--headless", "--data-dir", "@", "--seconds", "2"},
     "",
     0,
     "",
     "",
     "prefs.sqlite3"},
    {"FramesHeadless", {"--headless", "--data-dir", "@", "--frames", "5"}, "", 0, "", "", "state/zintra.log"},
    {"Version", {"--version"}, "", 0, "", "zintra " ZINTRA_VERSION, ""},
    {"Help", {"--help"}, "", 0, "", "Usage:", ""},
    {"UnknownFlag", {"--bogus"}, "", 2, "Usage:", "", ""},
    {"FramesNotANumber", {"--headless", "--frames", "abc"}, "", 2, "--frames", "", ""},
    {"SecondsZero", {"--headless", "--seconds", "0"}, "", 2, "--seconds", "", ""},
    {"BadLogLevel", {"--headless", "--log-level", "loud"}, "", 2, "--log-level", "", ""},
    {"BadInput", {"--headless", "--input", "tv"}, "", 2, "--input", "", ""},
    {"MissingScriptFile", {"--headless", "--script", "no-such-file.txt"}, "", 2, "--script", "", ""},
    {"ScreenshotFlagHeadless", {"--headless", "--screenshot", "x.png"}, "", 2, "--screenshot", "", ""},
    {"ClickMissingPath",
     {"--headless", "--data-dir", "@"},
     "# opens the menu\n{\"waitFrames\": 1}\n{\"click\": \"Canvas/NoSuchView/NoSuchButton\"}\n",
     3,
     "script:3: no object at path 'Canvas/NoSuchView/NoSuchButton'",
     "",
     ""},
    {"MalformedLine",
     {"--headless", "--data-dir", "@"},
     "{\"wait\": 0.1}\n\n{\"wait\": \n",
     3,
     "script:3: malformed JSON",
     "",
     ""},
    {"UnknownCommand",
     {"--headless", "--data-dir", "@"},
     "{\"jump\": true}\n",
     3,
     "script:1: unknown command 'jump'",
     "",
     ""},
    {"ScreenshotCommandHeadless",
     {"--headless", "--data-dir", "@"},
     "{\"screenshot\": \"x.png\"}\n",
     3,
     "script:1: screenshot needs the window mode",
     "",
     ""},
    {"WaitUntilTimesOut",
     {"--headless", "--data-dir", "@"},
     "{\"waitUntil\": \"NoSuchObject\", \"timeout\": 0.5}\n",
     3,
     "script:1: timed out",
     "",
     ""},
    {"QuitEndsLongRun",
     {"--headless", "--data-dir", "@", "--seconds", "100000"},
     "{\"wait\": 1}\n{\"quit\": true}\n",
     0,
     "",
     "",
     ""},
    {"ScriptEndEndsRun", {"--headless", "--data-dir", "@"}, "{\"wait\": 1}\n", 0, "", "", ""},
};

class ExitCodeTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodeTest, ExitsWithItsCodeAndMessage) {
    const ExitCase& c = GetParam();
    TempDir dir;
    const auto data = dir.path() / "data";
    std::vector<std::string> args;
    // Replaced just when the whole argument is "@"; the real path is not known until the test has
    // its folder.
    for (const auto& a : c.args) args.push_back(a == "@" ? data.string() : a);
    if (!c.script.empty()) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the binary starts.
        std::ofstream(dir.path() / "script.txt") << c.script;
        args.insert(args.end(), {"--script", "script.txt"});
    }

    const ProcessResult run = RunZintra(args, dir.path());

    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // Searching for an empty string succeeds at position 0, so a row that expects no text passes
    // here whatever was printed.
    EXPECT_NE(run.err.find(c.inStderr), std::string::npos) << run.err;
    EXPECT_NE(run.out.find(c.inStdout), std::string::npos) << run.out;
    if (!c.leavesFile.empty()) {
        EXPECT_TRUE(std::filesystem::exists(data / c.leavesFile)) << c.leavesFile;
    }
}

// Row names become test name suffixes, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ExitCodeTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zintra_test

namespace zintra_test {
namespace {

// Sets or clears environment variables for one scope, and puts them back after it.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            // The old value is copied before the change, because setenv may invalidate the pointer
            // from getenv. A variable that was not set is kept as nullopt, which differs from one
            // set to an empty string.
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // Restores in the order saved, so a name should be listed once: listed twice, it would end
        // with the value the first entry gave it.
        for (const auto& [name, old] : saved_) {
            if (old)
                ::setenv(name.c_str(), old->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Window mode with nowhere to show the window says so and fails at once, instead of running unseen.
TEST(ExitCodeTest, WindowModeWithoutADisplayExitsOneSayingSo) {
    // Null clears the variable and "" sets it empty; both rows expect the same message, so empty
    // counts as unset.
    const struct {
        const char* name;
        const char* display;
        const char* wayland;
    } rows[] = {{"unset", nullptr, nullptr}, {"empty", "", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        // SDL_VIDEODRIVER is cleared too, since a driver forced from outside could need no
        // display. The destructor restores all three before the next row.
        const ScopedEnv env{
            {"DISPLAY", row.display}, {"WAYLAND_DISPLAY", row.wayland}, {"SDL_VIDEODRIVER", nullptr}};
        const ProcessResult run =
            RunZintra({"--data-dir", (dir.path() / "data").string(), "--frames", "5"}, dir.path());
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("zintra: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run with "
                               "--headless to play without one"),
                  std::string::npos)
            << run.err;
    }
}

}  // namespace
}  // namespace zintra_test
