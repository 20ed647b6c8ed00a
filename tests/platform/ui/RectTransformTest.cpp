/*
 * Places rectangles on a canvas and checks where they end up, in canvas units and in screen
 * pixels. Canvas units start at the lower left with y up; screen pixels have y down and are scaled
 * by the canvas's factor. Most tests change a field and read the result straight away, with no
 * frame between, so the layout has to be brought up to date on reading.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/core/Math.h"

using namespace platform;

namespace {

// Anchors are fractions of the parent's rectangle and the pivot a fraction of the rectangle's own
// size; position and size are in canvas units.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect expected;  // in canvas units of the 1280x720 canvas
};

class RectTransformTest : public zintra_test::UiTestWorld {};

void ExpectRect(const UiRect& got, const UiRect& want, const std::string& label) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << label;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << label;
    EXPECT_NEAR(got.max.x, want.max.x, 1e-3f) << label;
    EXPECT_NEAR(got.max.y, want.max.y, 1e-3f) << label;
}

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotsAndPositionsPlaceTheRectangle) {
    // The size is added to the span between the anchors: with margins, 1280 - 40 = 1240 wide,
    // centred, gives 20 to 1260. The pivot is the point that the position places: a lower-left
    // pivot moved by 10 starts at 640 + 10 = 650. Nothing is cut off at the canvas's edge, so the
    // offset point reaches down to 77 - 100 = -23.
    const LayoutCase cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {{590, 335}, {690, 385}}},
        {"offset point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-255, -283},
         {200, 200},
         {{285, -23}, {485, 177}}},
        {"lower-left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 20},
         {100, 50},
         {{650, 380}, {750, 430}}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {{1170, 660}, {1270, 710}}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1280, 720}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {{20, 10}, {1260, 710}}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {{0, 5}, {1280, 65}}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {640, 720}}},
    };
    GameObject* canvas = MakeCanvas();
    for (const auto& c : cases) {
        RectTransform* rt = MakeRect(c.name, canvas, c.anchoredPosition, c.sizeDelta);
        // Anchors and pivot are set after the position and size, which keep their values but now
        // count from the new anchors.
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        ExpectRect(rt->canvasRect(), c.expected, c.name);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleAndScale) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {100, 0}, {400, 200});
    RectTransform* child = MakeRect("Child", panel->gameObject(), {0, 0}, {0, 0});
    child->anchorMin = {0, 0};
    child->anchorMax = {0.5f, 1};
    // The panel is centred at (740, 360) and spans 540 to 940, so its left half ends at 740.
    ExpectRect(child->canvasRect(), {{540, 260}, {740, 460}}, "left half of the panel");
    // Doubling moves each edge twice as far from the pivot at (740, 360): 540 becomes 340, while
    // the edge at 740 stays.
    panel->transform()->SetLocalScale({2, 2, 1});
    ExpectRect(child->canvasRect(), {{340, 160}, {740, 560}}, "scaled about the panel's pivot");
    // Half the size at twice the scale covers the same area as at first, so the child is back at
    // its first rectangle.
    panel->sizeDelta = {200, 100};
    ExpectRect(child->canvasRect(), {{540, 260}, {740, 460}}, "after a resize");
}

TEST_F(RectTransformTest, ScalerMapsScreensOntoTheReferenceResolution) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
        Vector2 canvas;
    };
    // Match 0 scales by width and 1 by height, against 1280x720. In between the two ratios are
    // blended as powers: at 2560x720 and 0.5 they are 2 and 1, giving the square root of 2, not
    // 1.5. The canvas size is the screen divided by that scale.
    const Case cases[] = {
        {{1280, 720}, 1, 1, {1280, 720}},
        {{1920, 1080}, 1, 1.5f, {1280, 720}},
        {{2560, 1080}, 1, 1.5f, {1706.667f, 720}},
        {{1280, 1024}, 0, 1, {1280, 1024}},
        {{2560, 720}, 0.5f, 1.41421f, {1810.19f, 509.12f}},
        {{640, 360}, 0, 0.5f, {1280, 720}},
    };
    GameObject* go = MakeCanvas();
    auto* scaler = go->GetComponent<CanvasScaler>();
    auto* canvas = go->GetComponent<Canvas>();
    RectTransform* stick = MakeRect("Stick", go, {-255, -283}, {200, 200});
    for (const auto& c : cases) {
        UiScreen::SetOverride(c.screen);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->canvasSize().x, c.canvas.x, 0.05f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->canvasSize().y, c.canvas.y, 0.05f) << c.screen.x << "x" << c.screen.y;
        // The stick's centre keeps its offset from the canvas centre in canvas units.
        const UiRect r = stick->canvasRect();
        EXPECT_NEAR(r.center().x, c.canvas.x / 2 - 255, 0.05f);
        // The offset grows with the scale and points down the screen: at 1920x1080 it is 540 + 283
        // * 1.5 = 964.5.
        EXPECT_NEAR(stick->screenRect().center().y, c.screen.y / 2 + 283 * c.scale, 0.1f);
    }
}

TEST_F(RectTransformTest, LayoutIsRecomputedOnlyWhenAnInputChanges) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {400, 200});
    RectTransform* child = MakeRect("Child", panel->gameObject(), {0, 0}, {10, 10});
    // The stamp changes when the layout is computed anew, so equal stamps mean that the earlier
    // result was kept.
    const auto stamp = child->layoutStamp();
    child->rect();
    Frames(2);
    EXPECT_EQ(child->layoutStamp(), stamp) << "nothing changed";
    panel->anchoredPosition = {5, 0};
    EXPECT_NE(child->layoutStamp(), stamp) << "the parent moved";
    const auto moved = child->layoutStamp();
    child->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_NE(child->layoutStamp(), moved) << "the Transform turned";
    const auto turned = child->layoutStamp();
    // Both sides grow by 1.5, so the scale takes up the whole change whatever the match value is.
    UiScreen::SetOverride(Vector2(1920, 1080));
    EXPECT_EQ(child->layoutStamp(), turned) << "same canvas size in units: the layout stands";
    UiScreen::SetOverride(Vector2(2560, 1080));
    EXPECT_NE(child->layoutStamp(), turned) << "a wider canvas";
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsThroughRotation) {
    GameObject* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Tilted", canvas, {100, 50}, {200, 40});
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    // Turned a quarter counter-clockwise: the local +x end now points up the screen.
    const Vector2 top = rt->LocalToScreen({100, 0});
    EXPECT_NEAR(top.x, 740, 1e-3f);
    EXPECT_NEAR(top.y, 210, 1e-3f);
    // This point is 95 pixels from the centre along the turned length, within its half of 100. The
    // next one is 90 pixels to the side, where the turned rectangle reaches only 20.
    EXPECT_TRUE(rt->ContainsScreenPoint({740, 215}));
    EXPECT_FALSE(rt->ContainsScreenPoint({830, 310})) << "inside the unturned rectangle only";
    // The result is optional, so it is checked before it is read; it must undo LocalToScreen.
    const auto back = rt->ScreenToLocal(top);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->x, 100, 1e-3f);
    EXPECT_NEAR(back->y, 0, 1e-3f);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
    GameObject* canvas = MakeCanvas();
    RectTransform* bar = MakeRect("Bar", canvas, {0, 0}, {0, 0});
    bar->anchorMin = {0.25f, 0};
    bar->anchorMax = {0.75f, 0};
    // The anchors already span half the canvas, 640 units, so a width of 300 needs a size of 300 -
    // 640 = -340.
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_NEAR(bar->rect().width(), 300, 1e-3f);
    EXPECT_NEAR(bar->rect().height(), 40, 1e-3f);
    EXPECT_EQ(bar->anchorMin, Vector2(0.25f, 0));
    EXPECT_NEAR(bar->sizeDelta.x, -340, 1e-3f);
}
