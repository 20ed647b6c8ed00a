/*
 * Checks which lines Log lets through, how it builds them, and how it treats its file. The fixture
 * adds a sink that collects level and text, so most tests write a few lines and compare what
 * arrived; the file tests put Init and Shutdown around a temporary folder. Level, switch and sinks
 * are static state, so SetUp brings them to a known point and TearDown sets the defaults again for
 * later tests.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Level = Log::Level;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEnabled(true);
        // Trace lets lines of each level reach the sink, so whatever is missing was held back by
        // the test's own setting.
        Log::SetLevel(Level::Trace);
        // The line arrives as a view, so it is copied into a string that outlasts the call.
        sink = Log::AddSink(
            [this](Level level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    void TearDown() override {
        // The sink holds `this`, so it has to go before the fixture does.
        Log::RemoveSink(sink);
        Log::Shutdown();
        Log::SetEnabled(true);
        Log::SetLevel(Level::Info);
    }

    std::vector<std::pair<Level, std::string>> lines;
    Log::SinkId sink = 0;
};

TEST(LogLevelTest, ParsesTheCommandLineNames) {
    struct Row {
        const char* text;
        std::optional<Level> level;
    } rows[] = {
        {"trace", Level::Trace},   {"debug", Level::Debug},   {"info", Level::Info},
        {"warn", Level::Warn},     {"error", Level::Error},   {"off", Level::Off},
        {"WARN", Level::Warn},     {"Info", Level::Info},     {"", std::nullopt},
        {"warning", std::nullopt}, {"verbose", std::nullopt}, {" info", std::nullopt},
        {"3", std::nullopt},
    };
    // Case does not matter, but the name must match in full: " info" is not trimmed and "warning"
    // is not taken for "warn".
    for (const Row& row : rows) EXPECT_EQ(Log::ParseLevel(row.text), row.level) << "'" << row.text << "'";
}

TEST_F(LogTest, LevelLetsThroughOnlyItselfAndAbove) {
    const Level all[] = {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error};
    // Off is a threshold here but not a level written below. It lies above Error, so its expected
    // list is empty.
    for (Level threshold : {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error, Level::Off}) {
        SCOPED_TRACE(std::string(Log::LevelName(threshold)));
        lines.clear();
        Log::SetLevel(threshold);
        for (Level level : all) Log::Write(level, Log::LevelName(level));
        std::vector<std::pair<Level, std::string>> expected;
        // Relies on the order of the enum: for Warn the expected lines are Warn and Error.
        for (Level level : all)
            if (level >= threshold) expected.emplace_back(level, std::string(Log::LevelName(level)));
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(LogTest, SwitchOffSilencesEverything) {
    // The level is still Trace, so the silence comes from the switch alone.
    Log::SetEnabled(false);
    Log::Error("lost");
    Log::WarnOnce("LogTest.switch", "lost too");
    Log::Info("lost", 3);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Log::ShouldLog(Level::Error));
    Log::SetEnabled(true);
    Log::Error("heard");
    EXPECT_EQ(lines, (std::vector<std::pair<Level, std::string>>{{Level::Error, "heard"}}));
}

TEST_F(LogTest, ArgumentsAreStreamedTogether) {
    // The pieces are joined with nothing in between, so the spaces come from the caller.
    Log::Warn("KeyValueStore : key '", std::string("a"), "' = ", 42, ' ', 2.5);
    Log::Info(std::string_view("view"));
    EXPECT_EQ(lines, (std::vector<std::pair<Level, std::string>>{
                         {Level::Warn, "KeyValueStore : key 'a' = 42 2.5"}, {Level::Info, "view"}}));
}

TEST_F(LogTest, WarnOnceLogsEachKeyOnce) {
    // The two keys take turns, so merely comparing with the previous message would let all six
    // lines through.
    for (int i = 0; i < 3; ++i) {
        Log::WarnOnce("LogTest.unknown.field.a", "unknown field a");
        Log::WarnOnce("LogTest.unknown.field.b", "unknown field b");
    }
    EXPECT_EQ(lines, (std::vector<std::pair<Level, std::string>>{{Level::Warn, "unknown field a"},
                                                                 {Level::Warn, "unknown field b"}}));
}

TEST_F(LogTest, InitAlsoWritesTheFile) {
    zintra_test::TempDir folder;
    fs::path file = folder.path() / "zintra.log";
    // Init also sets the level: the fixture's Trace becomes Debug, which keeps the Trace line
    // below out of the file.
    ASSERT_TRUE(Log::Init(file, Level::Debug));
    EXPECT_EQ(Log::GetLevel(), Level::Debug);
    Log::Debug("to the file ", 1);
    Log::Trace("below the level");
    // Ends the file log before the file is read, and the line after it must not reach the file.
    Log::Shutdown();
    Log::Info("after shutdown");

    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("[debug] to the file 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("below the level"), std::string::npos);
    EXPECT_EQ(text.find("after shutdown"), std::string::npos);
}

// Gives 0 when the file cannot be examined, so a missing file fails the comparison with 0600.
mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The log names the player's files and settings: it is the user's alone whatever the umask, and a
// log (or a rotated one) left readable by others is closed to them.
TEST_F(LogTest, TheFileIsTheUsersAloneWhateverTheUmask) {
    zintra_test::TempDir folder;
    fs::path file = folder.path() / "zintra.log";
    fs::path rotated = folder.path() / "zintra.1.log";
    // With mask 0 nothing is taken from the mode a file is created with, so 0600 must come from
    // Log itself.
    const mode_t previous = umask(0);
    ASSERT_TRUE(Log::Init(file));
    Log::Info("a line");
    Log::Shutdown();
    EXPECT_EQ(ModeOf(file), 0600u);

    // Both files are now made readable by others, and the next Init has to close them although
    // nothing is logged.
    std::ofstream(rotated) << "an older run\n";
    chmod(file.c_str(), 0666);
    chmod(rotated.c_str(), 0644);
    ASSERT_TRUE(Log::Init(file));
    Log::Shutdown();
    // Put back after the second Init, so that both runs of Log work under mask 0.
    umask(previous);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(rotated), 0600u);
}

TEST_F(LogTest, UnopenableFileIsReportedAndStderrGoesOn) {
    zintra_test::TempDir folder;
    fs::path blocker = folder.path() / "blocker";
    // A file in the way stops the folder from being made even for a user whom permissions would
    // not hold back.
    std::ofstream(blocker) << "a file, so no folder can be made under it";
    EXPECT_FALSE(Log::Init(blocker / "zintra.log"));
    EXPECT_FALSE(lines.empty());
    // The failure is reported through Log itself, so it reaches sinks added before Init.
    EXPECT_EQ(lines.back().first, Level::Error);
    EXPECT_NE(lines.back().second.find("Log : could not open log file"), std::string::npos);
    // A failed Init must leave the other outputs working.
    Log::Error("still logging");
    EXPECT_EQ(lines.back().second, "still logging");
}

}  // namespace
}  // namespace platform
