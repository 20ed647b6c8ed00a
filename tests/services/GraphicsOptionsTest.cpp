// The render scale and quality: applied to the renderer the moment they change, stepped on the
// options screen, and the quality picked at the first start from the frames the machine draws.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GameTypes.h"
#include "platform/core/DataPaths.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/runner/EngineSetup.h"
#include "services/DesktopOptions.h"
#include "services/OptionsFile.h"
#include "services/QualityProbe.h"
#include "support/GameWorldTest.h"
#include "ui/menus/OptionSteps.h"

namespace {

using platform::QualityLevel;
using platform::RenderQuality;

// Kept out of line for the same false g++ 12 warning as its namesake in DesktopOptionsTest.cpp.
[[gnu::noinline]] void Put(std::string& field, const char* value) {
    field = std::string(value);
}

// Sets up a render system and one lighting object for a world in which the options have not
// started yet. The lighting asks for a 4096 shadow map and a distance of 60, more than the 2048
// and 40 expected at High, so the numbers read back show the limit of the quality level and not
// the scene's own setting.
class GraphicsOptionsTest : public zintra_test::GameWorldTest {
protected:
    GraphicsOptionsTest() {
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        platform::DataPaths::Configure(dir.path());
        render = world->AddSystem<platform::RenderSystem>(false);
        auto* settings = world->CreateGameObject("Lighting")->AddComponent<platform::RenderSettings>();
        settings->shadowResolution = 4096;
        settings->shadowDistance = 60;
    }
    ~GraphicsOptionsTest() override {
        // The world goes before the paths are reset, so that components still closing down find
        // the test's directory.
        world.reset();
        platform::DataPaths::Reset();
    }
    DesktopOptions* Start() {
        return world->CreateGameObject("DesktopOptions")->AddComponent<DesktopOptions>();
    }
    platform::RenderSystem* render = nullptr;
};

TEST_F(GraphicsOptionsTest, EachChangeReachesTheRendererAtOnceAndIsSaved) {
    DesktopOptions* options = Start();
    struct Case {
        const char* name;
        std::function<void(OptionsRecord&)> edit;
        // This and the three fields below are what the renderer must report after the edit, which
        // can differ from the value that was asked for.
        float scale;
        QualityLevel level;
        int shadowResolution;
        float shadowDistance;
    };
    // Each helper returns an edit that carries its argument along by copy. For quality that copy
    // is a pointer, which stays valid because the names passed in are string literals.
    auto scale = [](float value) { return [value](OptionsRecord& o) { o.graphics.renderScale = value; }; };
    auto quality = [](const char* name) {
        return [name](OptionsRecord& o) { Put(o.graphics.quality, name); };
    };
    // The cases share one options object, so order matters. The quality is still automatic in the
    // first three and gives High; the third turns not-a-number into 1.0, and that scale is what
    // the quality cases after it expect. A request of 0.2 is raised to the floor of 0.5.
    const Case cases[] = {
        {"three quarters", scale(0.75f), 0.75f, QualityLevel::High, 2048, 40},
        {"below the floor", scale(0.2f), 0.5f, QualityLevel::High, 2048, 40},
        {"not a number", scale(std::nanf("")), 1.0f, QualityLevel::High, 2048, 40},
        {"low", quality("low"), 1.0f, QualityLevel::Low, 512, 22},
        {"medium", quality("medium"), 1.0f, QualityLevel::Medium, 1024, 30},
        {"unknown falls back to a measurement", quality("ultra"), 1.0f, QualityLevel::High, 2048, 40},
    };
    for (const Case& c : cases) {
        options->Change(c.edit);
        EXPECT_FLOAT_EQ(RenderQuality::renderScale, c.scale) << c.name;
        EXPECT_EQ(RenderQuality::level, c.level) << c.name;
        const platform::FrameLighting lighting = render->Lighting();
        EXPECT_EQ(lighting.shadowResolution, c.shadowResolution) << c.name;
        EXPECT_FLOAT_EQ(lighting.shadowDistance, c.shadowDistance) << c.name;
        // This also shows that the not-a-number scale was replaced in the record itself, since a
        // NaN kept there would not compare equal to anything.
        OptionsRecord expected = options->options();
        EXPECT_TRUE(OptionsFile::Load(dir.path() / "config" / OptionsFile::kFileName).options == expected)
            << c.name << ": saved at once";
    }
    // The last case stored the unknown name "ultra", which must have become the automatic setting
    // and not a fixed High.
    EXPECT_EQ(options->options().graphics.quality, GraphicsOptions::kAuto);
    // The scale and level are static, so ending the world has to reset them. From here options and
    // render point to destroyed objects.
    world.reset();
    EXPECT_EQ(RenderQuality::renderScale, 1) << "the next world starts from the defaults";
    EXPECT_EQ(RenderQuality::level, QualityLevel::High);
}

TEST_F(GraphicsOptionsTest, WithoutADrawnViewTheQualityWaitsToBeMeasured) {
    DesktopOptions* options = Start();
    // Ten frames more than a full measurement takes, so a probe that counted frames without a
    // drawn view would have picked a quality by now.
    Frames(QualityProbe::kSettleFrames + QualityProbe::kMeasuredFrames + 10);
    EXPECT_EQ(options->options().graphics.quality, GraphicsOptions::kAuto);
}

// A probe fed `settle` frames of `settleMs`, then frames cycling through `measured`.
QualityLevel Probe(double settleMs, std::vector<double> measured) {
    QualityProbe probe;
    // Add returns an empty optional until it has a pick, so none of the settling frames may give
    // one, however slow they are.
    for (int i = 0; i < QualityProbe::kSettleFrames; ++i) EXPECT_FALSE(probe.Add(settleMs));
    for (int i = 0;; ++i) {
        if (auto pick = probe.Add(measured[static_cast<std::size_t>(i) % measured.size()])) {
            // i counts from zero, so the pick has to arrive on exactly the last measured frame,
            // neither earlier nor later.
            EXPECT_EQ(i + 1, QualityProbe::kMeasuredFrames);
            EXPECT_FALSE(probe.Add(1.0)) << "picks once";
            return *pick;
        }
        if (i > QualityProbe::kMeasuredFrames) return QualityLevel::High;
    }
}

TEST(QualityPickTest, TheMedianOfTheSettledFramesPicks) {
    struct Case {
        const char* name;
        double settleMs;
        std::vector<double> frames;
        QualityLevel expected;
    };
    // The middle value decides, not the average. Frames of 16.7, 16.7 and 90 have the median 16.7
    // and pick High, although their mean is about 41. The 400 ms hitches fall within the settling
    // frames and never reach the median.
    const Case cases[] = {
        {"holds 60 under vsync", 16.7, {16.6, 16.7, 16.8}, QualityLevel::High},
        {"loading hitches are left out", 400, {16.7}, QualityLevel::High},
        {"one hitch in three does not count", 16.7, {16.7, 16.7, 90}, QualityLevel::High},
        {"about 45 a second", 22, {21, 22, 23}, QualityLevel::Medium},
        {"about 36 a second", 27.5, {27.5}, QualityLevel::Low},
        {"a slide show", 80, {80}, QualityLevel::Low},
    };
    for (const Case& c : cases) EXPECT_EQ(Probe(c.settleMs, c.frames), c.expected) << c.name;
    EXPECT_EQ(RenderQuality::PickFor(0), QualityLevel::High) << "nothing measured";
    // The limit belongs to the better level: 18.0 ms is still High and 18.1 is Medium. By 26.1 the
    // pick is Low, while the 22 ms median in the table above lies between the two limits.
    EXPECT_EQ(RenderQuality::PickFor(18.0), QualityLevel::High);
    EXPECT_EQ(RenderQuality::PickFor(18.1), QualityLevel::Medium);
    EXPECT_EQ(RenderQuality::PickFor(26.1), QualityLevel::Low);
    EXPECT_EQ(RenderQuality::ScaleFor(QualityLevel::High), 1.0f)
        << "a machine that holds high draws every pixel";
    EXPECT_LT(RenderQuality::ScaleFor(QualityLevel::Low), RenderQuality::ScaleFor(QualityLevel::Medium));
}

TEST(RenderScaleTest, TheViewIsDrawnAtTheScaledSize) {
    struct Case {
        int width, height;
        float scale;
        RenderQuality::Size expected;
    };
    // Sizes are rounded to whole pixels: 1366 * 0.75 is 1024.5 and becomes 1025. Scales of 0.1 and
    // 3.0 are held to 0.5 and 1.0, not-a-number counts as full size, and a 1 by 1 view stays 1 by
    // 1 at half scale, so a side does not shrink to zero.
    const Case cases[] = {
        {1280, 720, 1.0f, {1280, 720}},          {1280, 720, 0.75f, {960, 540}},
        {1280, 720, 0.5f, {640, 360}},           {1280, 720, 0.1f, {640, 360}},
        {1280, 720, 3.0f, {1280, 720}},          {1366, 768, 0.75f, {1025, 576}},
        {1920, 1080, 0.85f, {1632, 918}},        {1, 1, 0.5f, {1, 1}},
        {1280, 720, std::nanf(""), {1280, 720}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderQuality::ScaledSize(c.width, c.height, c.scale), c.expected)
            << c.width << "x" << c.height << " at " << c.scale;
}

TEST(GraphicsOptionStepsTest, TheArrowsWalkTheQualitiesAndTheScale) {
    struct Case {
        const char* from;
        int direction;
        const char* to;
        const char* shown;
    };
    // The arrows go round low, medium and high and wrap at both ends. Automatic steps as if it
    // stood on high: right wraps to low, left goes to medium.
    const Case cases[] = {
        {"auto", -1, "medium", "Medium"}, {"auto", 1, "low", "Low"},     {"high", 1, "low", "Low"},
        {"low", -1, "high", "High"},      {"medium", 1, "high", "High"},
    };
    for (const Case& c : cases) {
        OptionsRecord o;
        Put(o.graphics.quality, c.from);
        ASSERT_TRUE(OptionSteps::Step(o, "graphics.quality", c.direction));
        EXPECT_EQ(o.graphics.quality, c.to) << c.from << " " << c.direction;
        EXPECT_EQ(OptionSteps::ValueText(o, "graphics.quality"), c.shown);
    }
    // A fresh record has the automatic quality, which is shown as a measurement in progress and
    // not as a level.
    EXPECT_EQ(OptionSteps::ValueText(OptionsRecord{}, "graphics.quality"), "Measuring");
    OptionsRecord o;
    OptionSteps::Step(o, "graphics.renderScale", -1);
    EXPECT_EQ(OptionSteps::ValueText(o, "graphics.renderScale"), "95 %");
    // One step has already taken the scale to 95 %, so twenty more of that size would run far past
    // the floor. The value has to stop at 0.5.
    for (int i = 0; i < 20; ++i) OptionSteps::Step(o, "graphics.renderScale", -1);
    EXPECT_FLOAT_EQ(o.graphics.renderScale, 0.5f);
}

}  // namespace
