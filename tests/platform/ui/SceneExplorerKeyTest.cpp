// F1 opens the scene explorer only with the developer tools (--dev or a development build).
#include <gtest/gtest.h>

#include "platform/input/Keyboard.h"
#include "platform/runner/RunOptions.h"
#include "platform/ui/UiRenderer.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {

class SceneExplorerKeyTest : public zintra_test::WorldTest {
protected:
    ~SceneExplorerKeyTest() override {
        RunOptions::SetCurrent({});
        Keyboard::Reset();
    }
    // Presses F1 in a frame of its own; true when the explorer is open afterwards.
    bool PressF1(UiRenderer& renderer) {
        Frames(1);
        const int f1 = *Keyboard::KeyFromName("F1");
        Keyboard::Press(f1);
        renderer.BuildFrame();
        Keyboard::Release(f1);
        return renderer.inspectorOpen();
    }
};

TEST_F(SceneExplorerKeyTest, F1OpensTheExplorerOnlyWithTheDeveloperTools) {
    auto* renderer = world->AddSystem<UiRenderer>(*world, UiRenderer::Mode::CpuOnly);
    for (bool dev : {false, true}) {
        RunOptions options;
        options.dev = dev;
        RunOptions::SetCurrent(options);
        renderer->SetInspectorOpen(false);
        EXPECT_EQ(PressF1(*renderer), dev) << (dev ? "with" : "without") << " the developer tools";
    }
    EXPECT_FALSE(PressF1(*renderer)) << "F1 again closes it";
}

}  // namespace
