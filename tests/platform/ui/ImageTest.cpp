/*
 * Checks what UI elements draw by looking at recorded shapes, texts and vertex counts, without a
 * graphics context. The geometry tests paint one component straight into a RecordingPainter, the
 * colour test goes through the canvas's element list to pick up group alpha, and the last two
 * build whole frames with a CPU-only UiRenderer.
 */
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "UiTestWorld.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FillGeometry.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRenderer.h"

using namespace platform;

namespace {

using zintra_test::RecordingPainter;

class ImageTest : public zintra_test::UiTestWorld {
protected:
    // Builds the element by hand and skips the canvas, so nothing inherited from a CanvasGroup
    // reaches the result. The component must implement IUiDrawable, as the cast is not checked.
    RecordingPainter Paint(Component* c) {
        RecordingPainter p;
        auto* d = dynamic_cast<IUiDrawable*>(c);
        UiElement e{d, c, c->GetComponent<RectTransform>()};
        d->Paint(p, e);
        return p;
    }
    // A border of 10 on a 40-wide sprite is 10 / 40 = 0.25 of the uv range, the figure expected of
    // the corner piece.
    static std::shared_ptr<Sprite> FakeSprite() {
        auto s = std::make_shared<Sprite>();
        s->name = "fake";
        s->size = {40, 40};
        s->border = {10, 10, 10, 10};
        s->uvMin = {0, 0};
        s->uvMax = {1, 1};
        return s;
    }
};

}  // namespace

TEST_F(ImageTest, SlicedImagesKeepTheirBordersUnstretched) {
    Image* image = MakeImage("Panel", MakeCanvas(), {0, 0}, {200, 100});
    image->SetSprite(FakeSprite());
    image->type = Image::Type::Sliced;
    const auto p = Paint(image);
    ASSERT_EQ(p.shapes.size(), 9u);
    // The lower-left corner piece is 10x10 on screen and samples the sprite's lower-left quarter of uv 0.25.
    const auto& corner = p.shapes[0];
    // Point 0 is the lower left and point 2 the upper right; y grows downwards on screen, hence
    // the swapped order for the height.
    EXPECT_NEAR(corner.points[2].x - corner.points[0].x, 10, 1e-3f);
    EXPECT_NEAR(corner.points[0].y - corner.points[2].y, 10, 1e-3f);
    EXPECT_NEAR(corner.uvs[2].x, 0.25f, 1e-4f);
    EXPECT_NEAR(corner.uvs[0].y, 1, 1e-4f);
    // The nine pieces form a 3 by 3 grid, so index 4 is the centre; it takes the stretch, 200 - 10
    // - 10 = 180 wide.
    const auto& middle = p.shapes[4];
    EXPECT_NEAR(middle.points[2].x - middle.points[0].x, 180, 1e-3f);
}

TEST_F(ImageTest, FilledImagesDrawTheirFillGeometry) {
    Image* bar = MakeImage("HealthBar", MakeCanvas(), {0, 0}, {200, 20});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.3f;
    auto p = Paint(bar);
    ASSERT_EQ(p.shapes.size(), 1u);
    // 0.3 of the 200-wide bar is 60. The bar is centred at x 640, so its left edge is at 540.
    EXPECT_NEAR(p.shapes[0].points[2].x - p.shapes[0].points[0].x, 60, 1e-3f);
    EXPECT_NEAR(p.shapes[0].points[0].x, 540, 1e-3f) << "grows from the left edge";
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillOrigin = 2;
    bar->fillAmount = 0.25f;
    p = Paint(bar);
    ASSERT_EQ(p.shapes.size(), 1u);
    EXPECT_EQ(p.shapes[0].points.size(), FillGeometry::Radial360(2, true, 0.25f).size());
    bar->fillAmount = 0;
    // An empty fill records no shape at all, not one without area.
    EXPECT_TRUE(Paint(bar).shapes.empty());
}

TEST_F(ImageTest, RawImagesShowTheirUvRectOfAnyTexture) {
    auto* raw = MakeRect("Minimap", MakeCanvas(), {0, 0}, {100, 100})->gameObject()->AddComponent<RawImage>();
    raw->texture = std::make_shared<Texture>(0, 256, 256);
    // The values are x, y, width and height: u runs from 0.25 to 0.75 and v from 0.5 to 0.75, with
    // the larger v at the lower corners.
    raw->uvRect = {0.25f, 0.5f, 0.5f, 0.25f};
    const auto p = Paint(raw);
    ASSERT_EQ(p.shapes.size(), 1u);
    // Corners run lower left, upper left, upper right, lower right; v grows downwards.
    EXPECT_EQ(p.shapes[0].uvs[0], Vector2(0.25f, 0.75f));
    EXPECT_EQ(p.shapes[0].uvs[2], Vector2(0.75f, 0.5f));
}

TEST_F(ImageTest, CanvasGroupAlphaAndTintReachTheDrawnColour) {
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto* text = MakeRect("Message", canvas, {0, 0}, {400, 40})->gameObject()->AddComponent<Text>();
    text->text = "Got <color=red>10</color> coins";
    // No frame has run, so the element list is built by hand before it is read.
    canvas->GetComponent<Canvas>()->Rebuild();
    const auto& elements = canvas->GetComponent<Canvas>()->elements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_FLOAT_EQ(elements[0].alpha, 0.5f);
    RecordingPainter p;
    elements[0].drawable->Paint(p, elements[0]);
    // The markup splits the line into three runs, "Got ", "10" and " coins"; the middle one has
    // the tag's red with the group's alpha of 0.5.
    ASSERT_EQ(p.texts.size(), 3u);
    EXPECT_EQ(p.texts[1].first, "10");
    EXPECT_EQ(p.texts[1].second, (Color{1, 0, 0, 0.5f}));
}

TEST_F(ImageTest, TheRendererBuildsDrawListsWithoutGl) {
    GameObject* canvas = MakeCanvas();
    MakeButton("PlayButton", canvas, {0, 0});
    MakeRect("Title", canvas, {0, 200}, {400, 60})->gameObject()->AddComponent<Text>()->text = "Zintra";
    auto* renderer = world->AddSystem<UiRenderer>(*world, UiRenderer::Mode::CpuOnly);
    Frames(1);
    // The result counts vertices, four for each quad: 4 for the button and 24 for the letters of
    // "Zintra", 28 in all.
    EXPECT_EQ(renderer->BuildFrame(), 4 + 6 * 4) << "one quad and six glyphs";
}

TEST_F(ImageTest, TheInspectorShowsEveryKindOfField) {
    GameObject* canvas = MakeCanvas();
    auto* dropdown = MakeImage("Quality", canvas, {0, 0}, {200, 40})->gameObject()->AddComponent<Dropdown>();
    dropdown->AddOptions({"Low", "High"});
    auto* renderer = world->AddSystem<UiRenderer>(*world, UiRenderer::Mode::CpuOnly);
    Frames(1);
    // This count is the baseline, so the drop-down's own vertices do not pass for the inspector's.
    const int without = renderer->BuildFrame();
    renderer->InspectObject(dropdown->gameObject());
    EXPECT_GT(renderer->BuildFrame(), without + 1000) << "the inspector's windows draw";
    EXPECT_EQ(dropdown->options.size(), 2u) << "showing fields changes nothing";
}
