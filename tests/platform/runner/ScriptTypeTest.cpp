// The script's typing: text goes to the focused text box, and typing with none focused fails.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/runner/ScriptDriver.h"
#include "platform/runner/ScriptError.h"
#include "platform/runner/ScriptParser.h"
#include "support/WorldTest.h"

namespace {

class ScriptTypeTest : public zintra_test::WorldTest {
protected:
    // Text input is static state that outlives the world, so it is switched off for whichever test
    // runs next.
    ~ScriptTypeTest() override { platform::Input::StopTextInput(); }
    // The script is parsed in full before the driver is added. The world keeps the driver, so the
    // reference is good only as long as the world.
    platform::ScriptDriver& Script(const std::string& text) {
        std::istringstream in(text);
        return *world->AddSystem<platform::ScriptDriver>(*world, platform::ScriptParser::Parse(in),
                                                         platform::ScriptDriver::ScreenshotHook{});
    }
};

TEST_F(ScriptTypeTest, TypedTextReachesTheFocusedTextBox) {
    platform::Input::StartTextInput();
    // The letters outside ASCII check that multi-byte UTF-8 arrives whole.
    platform::ScriptDriver& d = Script("{\"type\": \"ünï @ 1\"}\n");
    Frames(1);
    EXPECT_FALSE(d.failure());
    EXPECT_EQ(platform::Input::State().text(), "ünï @ 1");
}

TEST_F(ScriptTypeTest, TypingWithNoTextBoxFocusedFails) {
    platform::Input::StopTextInput();
    platform::ScriptDriver& d = Script("{\"wait\": 0}\n{\"type\": \"lost\"}\n");
    Frames(2);
    ASSERT_TRUE(d.failure());
    EXPECT_NE(d.failure()->Report().find("script:2: nothing takes typed text"), std::string::npos)
        << d.failure()->Report();
}

// The refusal comes from the parser, so no driver or text box is needed.
TEST_F(ScriptTypeTest, EmptyTextIsARefusedLine) {
    std::istringstream in("{\"type\": \"\"}\n");
    EXPECT_THROW(platform::ScriptParser::Parse(in), platform::ScriptError);
}

}  // namespace
