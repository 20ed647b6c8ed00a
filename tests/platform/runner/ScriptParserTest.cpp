// What a script line may say, and how a bad one is reported (its line, counted over every line).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/input/Keyboard.h"
#include "platform/runner/ScriptError.h"
#include "platform/runner/ScriptParser.h"

namespace {

using platform::ScriptCommand;
using platform::ScriptError;
using platform::ScriptParser;
using Kind = ScriptCommand::Kind;

// A bad line and a piece of the message it must raise; the rest of the message is free.
struct BadLine {
    const char* text;
    const char* reason;  // appears in the message
};

void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.text;
}

// An empty object is refused like an array, because a line has to name a command. 1e39 is a valid
// JSON number but lies above the largest float, about 3.4e38, so it gives no point. One row is
// about an extra key: active is refused beside click, though waitUntil takes it.
const BadLine kBadLines[] = {
    {"{\"wait\": ", "malformed JSON"},
    {"[1, 2]", "expected a JSON object"},
    {"{}", "expected a JSON object"},
    {"{\"fly\": 1}", "unknown command 'fly'"},
    {"{\"wait\": 1, \"click\": \"A\"}", "two commands on one line"},
    {"{\"wait\": -1}", "'wait' needs a number >= 0"},
    {"{\"wait\": \"1\"}", "'wait' needs a number"},
    {"{\"waitFrames\": 1.5}", "'waitFrames' needs an integer"},
    {"{\"waitUntil\": \"\"}", "'waitUntil' needs a non-empty string"},
    {"{\"waitUntil\": \"A\", \"active\": 1}", "'active' needs true or false"},
    {"{\"waitUntil\": []}", "'waitUntil' needs a path or a list of paths"},
    {"{\"waitUntil\": [\"A\", 2]}", "'waitUntil' needs a non-empty string"},
    {"{\"waitUntil\": \"A\", \"timeout\": 0}", "'timeout' needs a number > 0"},
    {"{\"click\": 3}", "'click' needs a non-empty string"},
    {"{\"click\": \"A\", \"active\": true}", "'click' does not take 'active'"},
    {"{\"key\": \"NoSuchKey\"}", "unknown key name 'NoSuchKey'"},
    {"{\"move\": [1]}", "'move' needs [x, y]"},
    {"{\"aim\": [\"1\", 2]}", "'aim' needs [x, y]"},
    {"{\"pointer\": [1]}", "'pointer' needs [x, y]"},
    {"{\"pointer\": [1, 2], \"down\": 1}", "'down' needs true or false"},
    {"{\"pointer\": [1, 2], \"finger\": 10}", "'finger' needs an integer from 0 to 9"},
    {"{\"pointer\": [1e39, 2]}", "'pointer' needs a point on the canvas"},
    {"{\"dump\": \"a.json\", \"object\": 5}", "'object' needs a non-empty string"},
    {"{\"quit\": false}", "'quit' takes true"},
};

class ScriptParserBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLineTest, FailsOnItsLineWithTheReason) {
    // Two skipped lines and a good one come first, so the bad line is line 4.
    std::istringstream script(std::string("# header\n\n{\"wait\": 1}\n") + GetParam().text +
                              "\n{\"wait\": 1}\n");
    try {
        // A row passes only through the catch: FAIL records the failure when the parser returns
        // normally.
        ScriptParser::Parse(script);
        FAIL() << "accepted " << GetParam().text;
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 4);
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
        // rfind from position 0 matches at the start only, so the prefix has to open the report.
        EXPECT_EQ(e.Report().rfind("script:4: ", 0), 0u) << e.Report();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScriptParserBadLineTest, ::testing::ValuesIn(kBadLines));

TEST(ScriptParserTest, SkipsBlankAndCommentLinesButCountsThem) {
    std::istringstream script("\n# comment\n   \n  # indented comment\n{\"wait\": 0.5}\n");
    const auto commands = ScriptParser::Parse(script);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].line, 5);
}

// Some commands share fields for their arguments, so each value is checked where its own command
// stores it.
TEST(ScriptParserTest, ReadsEachCommandsArguments) {
    std::istringstream script(
        "{\"wait\": 0.25}\n"
        "{\"waitFrames\": 7}\n"
        "{\"waitUntil\": \"Canvas/MainView\", \"active\": false, \"timeout\": 3}\n"
        "{\"waitUntil\": \"Door\"}\n"
        "{\"click\": \"StartButton\"}\n"
        "{\"key\": \"Space\"}\n"
        "{\"move\": [0.5, -1]}\n"
        "{\"dump\": \"out.json\", \"object\": \"Player\"}\n"
        "{\"screenshot\": \"a.png\"}\n"
        "{\"quit\": true}\n"
        "{\"pointer\": [385, 77], \"down\": true, \"finger\": 1}\n"
        "{\"pointer\": [400, 77]}\n"
        "{\"pointer\": [400, 77], \"down\": false}\n");
    const auto c = ScriptParser::Parse(script);
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.25);
    EXPECT_EQ(c[1].frames, 7);
    // A single path is stored as a list of one.
    EXPECT_EQ(c[2].paths, std::vector<std::string>{"Canvas/MainView"});
    EXPECT_FALSE(c[2].active);
    // The same field holds a wait's length and a waitUntil's timeout, here 3 s.
    EXPECT_DOUBLE_EQ(c[2].seconds, 3);
    EXPECT_TRUE(c[3].active);
    EXPECT_DOUBLE_EQ(c[3].seconds, 10);  // the default timeout
    EXPECT_EQ(c[4].kind, Kind::Click);
    // The script wrote Space and this asks for space: both spellings give the same key.
    EXPECT_EQ(c[5].key, *platform::Keyboard::KeyFromName("space"));
    EXPECT_EQ(c[6].vector, platform::Vector2(0.5f, -1));
    // For a dump, file is where the output goes and path is the object to include.
    EXPECT_EQ(c[7].file, "out.json");
    EXPECT_EQ(c[7].path, "Player");
    EXPECT_EQ(c[8].kind, Kind::Screenshot);
    EXPECT_EQ(c[9].kind, Kind::Quit);
    using Action = ScriptCommand::PointerAction;
    EXPECT_EQ(c[10].kind, Kind::Pointer);
    EXPECT_EQ(c[10].vector, platform::Vector2(385, 77));
    // down decides the action: true presses, false lifts, and a line without it drags. finger
    // falls back to 0 when left out, as in the next two lines.
    EXPECT_EQ(c[10].pointerAction, Action::Press);
    EXPECT_EQ(c[10].finger, 1);
    EXPECT_EQ(c[11].pointerAction, Action::Drag);
    EXPECT_EQ(c[11].finger, 0);
    EXPECT_EQ(c[12].pointerAction, Action::Release);
}

}  // namespace
