/*
 * Drives a ScrollRect through injected pointer and wheel input and checks where its content ends
 * up. The fixture builds a masked viewport with ten buttons on the content and turns inertia off,
 * so that a drag gives exact offsets; the flick test turns it back on. Content is anchored to the
 * top of the viewport, so anchoredPosition.y is the distance scrolled down, from 0 to 1000 - 300 =
 * 700. Input takes effect when a frame runs, which is why Drag and the wheel steps are followed by
 * Frames.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {

// A 300x300 viewport over a 300x1000 list, top-aligned.
class ScrollRectTest : public zintra_test::UiTestWorld {
protected:
    // The button listeners capture this and write to clicked, so the world is destroyed here,
    // while the members of this class still exist, and not first in the base destructor.
    ~ScrollRectTest() override { world.reset(); }
    ScrollRectTest() {
        GameObject* canvas = MakeCanvas();
        Image* view = MakeImage("List", canvas, {0, 0}, {300, 300});
        view->gameObject()->AddComponent<RectMask>();
        // The anchors set below stretch the content across the viewport, so a sizeDelta.x of 0
        // means the full width of 300. With the pivot on the top edge, y = 0 puts the top of the
        // list at the top of the viewport.
        content = MakeRect("Content", view->gameObject(), {0, 0}, {0, 1000});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        for (int i = 0; i < 10; ++i) {
            // Item i has its centre 50 + 100 * i below the top of the content, which is y = 100 -
            // 100 * i from the screen centre when unscrolled. Item 1 therefore starts under the
            // screen centre.
            Button* b = MakeButton("Item_" + std::to_string(i), content->gameObject(), {0, -50 - 100.0f * i},
                                   {280, 90});
            b->GetComponent<RectTransform>()->anchorMin =
                b->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
    }
    // Presses, moves in equal steps with a frame after each, then releases. With 4 steps a 200
    // unit drag moves 50 per frame, and the last step lands exactly on the target. Fewer steps
    // make a faster drag, which matters once inertia is on.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        input->Press(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            input->Move(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        input->Release(0);
        Frames(1);
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

}  // namespace

TEST_F(ScrollRectTest, DraggingMovesTheContentAndCancelsTheClick) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f) << "starts at the top";
    Drag(Screen({0, 0}), Screen({0, 200}));
    EXPECT_NEAR(content->anchoredPosition.y, 200, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f) << "horizontal scrolling is off";
    EXPECT_TRUE(clicked.empty()) << "a drag that began on an item does not click it";
    // The normalized y is 1 at the top and 0 at the bottom, so 200 of the 700 scrollable units
    // give about 0.714.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 200.0f / 700, 1e-4f);
    Tap(Screen({0, 0}));
    // Scrolled by 200, item 3 lies at 100 - 300 + 200 = 0, right under the tap.
    EXPECT_EQ(clicked, (std::vector<int>{3})) << "items moved with the content";
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndElasticSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(Screen({0, 0}), Screen({0, -150}));
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f) << "cannot pull past the top";
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // The clamped drag left the content at 0, so this one starts from the same place. Drag ends
    // with a frame after the release, hence a range is checked and not an exact offset.
    Drag(Screen({0, 0}), Screen({0, -150}));
    EXPECT_LT(content->anchoredPosition.y, 0) << "overshoots while held";
    EXPECT_GT(content->anchoredPosition.y, -150) << "but less than the finger moved";
    RunFor(1.5);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.05f) << "and springs back";
}

TEST_F(ScrollRectTest, WheelAndNormalizedPosition) {
    input->Move(-1, Screen({0, 0}));
    input->Scroll({0, -2});
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition.y, 2 * scroll->scrollSensitivity, 1e-3f)
        << "wheel down shows what is below";
    // Takes effect at once, without a frame: a normalized y of 0 is the bottom end, 700.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3f);
    input->Scroll({0, -5});
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3f) << "the wheel stops at the end";
}

TEST_F(ScrollRectTest, TheMaskClipsHitsOutsideTheViewport) {
    // Item 4 is laid out below the viewport: nothing there to press.
    Tap(Screen({0, -250}));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollRectTest, AFlickCoastsWithInertiaAndSlowsDown) {
    scroll->inertia = true;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(Screen({0, -100}), Screen({0, 100}), 2);  // 200 units in two frames
    // Read after the release frame. The following differences are distances covered in a single
    // frame, so they compare as speeds.
    const float released = content->anchoredPosition.y;
    Frames(1);
    const float speed1 = content->anchoredPosition.y - released;
    EXPECT_GT(speed1, 0) << "keeps moving after the finger lifts";
    Frames(10);
    const float before = content->anchoredPosition.y;
    Frames(1);
    EXPECT_LT(content->anchoredPosition.y - before, speed1) << "and slows down";
    RunFor(5);
    EXPECT_NEAR(scroll->velocity().y, 0, 1e-3f);
    EXPECT_LE(content->anchoredPosition.y, 700.001f) << "clamped at the end";
}
