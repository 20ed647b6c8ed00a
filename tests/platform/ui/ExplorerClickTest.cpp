// The scene explorer sees a quick click: pressed and released between two frames.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiRenderer.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {

// Feeds a mouse press and release into the shared input state within one frame, then builds the UI
// and reads the button state ImGui was given. BeginFrame must come before each frame's events and
// build.
class ExplorerClickTest : public zintra_test::WorldTest {
protected:
    // The input state outlives the test, so it is cleared for the next one.
    ~ExplorerClickTest() override { Input::State().Reset(); }
};

TEST_F(ExplorerClickTest, APressReleasedWithinOneFrameIsDownForThatFrameAndUpTheNext) {
    auto* renderer = world->AddSystem<UiRenderer>(*world, UiRenderer::Mode::CpuOnly);
    renderer->SetInspectorOpen(true);
    Frames(1);
    Input::State().BeginFrame();
    Input::State().pointers.MouseButton(0, true, {100, 100});
    Input::State().pointers.MouseButton(0, false, {100, 100});
    renderer->BuildFrame();
    EXPECT_TRUE(ImGui::GetIO().MouseDown[0]) << "the click reaches the explorer";
    // No new events follow, so the button has to come up by itself.
    Input::State().BeginFrame();
    renderer->BuildFrame();
    EXPECT_FALSE(ImGui::GetIO().MouseDown[0]) << "and ends on the next frame";
}

}  // namespace
