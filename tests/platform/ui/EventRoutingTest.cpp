/*
 * Sends simulated pointers into small UI trees and checks which object hears of them, in what
 * order, and when a movement counts as a drag. A test builds its tree under a canvas, feeds
 * positions through Tap or input, lets frames run so that the events are routed, and then compares
 * what the button listeners or a PointerProbe recorded. Pointer id -1 is the mouse, and ids from 0
 * are fingers.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiHandlers.h"

using namespace platform;

namespace {

// Writes every pointer event it gets as "name:Event".
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
    ZINTRA_COMPONENT(PointerProbe)
public:
    // Not owned: the test points it at its own vector, and while it is null events are dropped.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }

private:
    void Note(const char* what) {
        if (log) log->push_back(name() + ":" + what);
    }
};

// A surface that drags from the first movement (as a wheel a finger slides over does).
class DragSurface : public Component, public IInitializePotentialDragHandler, public IDragHandler {
    ZINTRA_COMPONENT(DragSurface)
public:
    int drags = 0;
    // Without the threshold even the smallest movement of a press becomes a drag.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData&) override { ++drags; }
};

class EventRoutingTest : public zintra_test::UiTestWorld {
protected:
    // The listeners write to clicks, which would be gone by the time the base class destroyed the
    // world, so the world is reset here first.
    ~EventRoutingTest() override { world.reset(); }
    // Two overlapping buttons, "Back" first, "Front" over it, each counting its clicks.
    void MakePair(GameObject* canvas) {
        // Back covers x from -100 to 100 and Front from -50 to 150, so 60 hits both, -80 only
        // Back, and 400 neither. Front is made later and therefore lies on top.
        back = MakeButton("Back", canvas, {0, 0}, {200, 200});
        front = MakeButton("Front", canvas, {50, 0}, {200, 200});
        back->onClick.AddListener([this] { clicks.push_back("Back"); });
        front->onClick.AddListener([this] { clicks.push_back("Front"); });
    }
    Button* back = nullptr;
    Button* front = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(EventRoutingTest, TheTopmostTargetTakesTheClick) {
    MakePair(MakeCanvas());
    Tap(Screen({60, 0}));   // where both overlap
    Tap(Screen({-80, 0}));  // only the back one
    Tap(Screen({400, 0}));  // nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(EventRoutingTest, HigherSortingOrderWinsOverTreeOrder) {
    // Top is created first, so tree order alone would put Bottom over it; order 5 against 0 turns
    // that round. Lowering it to -1 puts it underneath for the second tap.
    GameObject* top = MakeCanvas("Top", 5);
    GameObject* bottom = MakeCanvas("Bottom", 0);
    Button* a = MakeButton("A", top, {0, 0});
    Button* b = MakeButton("B", bottom, {0, 0});
    a->onClick.AddListener([this] { clicks.push_back("A"); });
    b->onClick.AddListener([this] { clicks.push_back("B"); });
    Tap(Screen({0, 0}));
    top->GetComponent<Canvas>()->sortingOrder = -1;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventRoutingTest, CanvasGroupsAndRaycastTargetsDecideWhatIsHit) {
    struct Case {
        const char* name;
        bool blocksRaycasts, interactable, raycastTarget;
        std::vector<std::string> expected;
    };
    // A group that does not block lets the tap through to Back, while one that is merely not
    // interactable still takes it, and then neither button clicks.
    const Case cases[] = {
        {"plain", true, true, true, {"Front"}},
        {"group lets pointers through", false, true, true, {"Back"}},
        {"non-interactable group still blocks", true, false, true, {}},
        {"image that is no raycast target", true, true, false, {"Back"}},
    };
    for (const auto& c : cases) {
        GameObject* canvas = MakeCanvas(c.name);
        MakePair(canvas);
        auto* group = front->gameObject()->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.blocksRaycasts;
        group->interactable = c.interactable;
        front->GetComponent<Image>()->raycastTarget = c.raycastTarget;
        clicks.clear();
        Tap(Screen({60, 0}));
        EXPECT_EQ(clicks, c.expected) << c.name;
        // The button's own flag is untouched here, so this shows that the group's flag counts too.
        EXPECT_EQ(front->IsInteractable(), c.interactable) << c.name;
        // Removed at once, so that this round's buttons cannot take the next round's tap.
        world->DestroyImmediate(canvas);
    }
}

TEST_F(EventRoutingTest, EnterAndExitFollowThePointerThroughTheTree) {
    std::vector<std::string> log;
    GameObject* canvas = MakeCanvas();
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {400, 400});
    Image* inner = MakeImage("Inner", panel->gameObject(), {0, 0}, {100, 100});
    panel->gameObject()->AddComponent<PointerProbe>()->log = &log;
    inner->gameObject()->AddComponent<PointerProbe>()->log = &log;
    // Panel reaches 200 to each side and Inner 50, so the mouse goes over Panel alone, onto Inner,
    // back to Panel and out. Inner is a child of Panel, so going onto it does not leave Panel, and
    // coming back does not enter it again.
    input->Move(-1, Screen({150, 0}));
    Frames(1);
    input->Move(-1, Screen({0, 0}));
    Frames(1);
    input->Move(-1, Screen({150, 0}));
    Frames(1);
    input->Move(-1, Screen({600, 0}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:Enter", "Inner:Enter", "Inner:Exit", "Panel:Exit"}));
}

TEST_F(EventRoutingTest, PressGoesToTheNearestHandlerAndClickNeedsReleaseOverIt) {
    std::vector<std::string> log;
    GameObject* canvas = MakeCanvas();
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {400, 400});
    panel->gameObject()->AddComponent<PointerProbe>()->log = &log;
    MakeImage("Decoration", panel->gameObject(), {0, 0}, {100, 100});  // no handler: the press bubbles up
    input->Press(0, Screen({0, 0}));
    Frames(1);
    input->Release(0);
    Frames(1);
    // A finger stops hovering once lifted, so an Exit follows the Click although it never moved
    // away.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:Enter", "Panel:Down", "Panel:Up", "Panel:Click",
                                             "Panel:Exit"}));
    log.clear();
    input->Press(0, Screen({0, 0}));
    Frames(1);
    // Move and release fall in the same frame; the move is still handled first, so Exit comes
    // before Up.
    input->Move(0, Screen({600, 0}));
    input->Release(0);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:Enter", "Panel:Down", "Panel:Exit", "Panel:Up"}))
        << "released outside: no click";
}

TEST_F(EventRoutingTest, ButtonsClickThroughTheScriptInterface) {
    GameObject* canvas = MakeCanvas();
    Button* button = MakeButton("StartButton", canvas, {0, 0});
    int count = 0;
    button->onClick.AddListener([&] { ++count; });
    // Fetched by interface, the way a caller that does not know the Button type would reach it.
    auto* target = button->gameObject()->GetComponent<ClickTarget>();
    ASSERT_NE(target, nullptr);
    target->OnScriptClick();
    EXPECT_EQ(count, 1);
    button->interactable = false;
    EXPECT_FALSE(target->IsInteractable());
    Tap(Screen({0, 0}));
    EXPECT_EQ(count, 1) << "a disabled button ignores presses";
    button->interactable = true;
    // The button is enabled again, so an unchanged count now comes from the missing listeners.
    button->onClick.RemoveAllListeners();
    Tap(Screen({0, 0}));
    EXPECT_EQ(count, 1);
}

TEST_F(EventRoutingTest, ButtonTintFollowsItsState) {
    GameObject* canvas = MakeCanvas();
    Button* button = MakeButton("Tinted", canvas, {0, 0});
    // With no fade the tint has its final colour in the frame the state changes, so exact
    // comparison works.
    button->colors.fadeDuration = 0;
    auto* image = button->GetComponent<Image>();
    input->Press(0, Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    input->Release(0);
    Frames(2);
    EXPECT_EQ(image->tint(), button->colors.selectedColor) << "released: no longer pressed, still selected";
    button->interactable = false;
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

// A mouse that moves onto a button and presses within one frame presses where it arrived: the way
// there is not a drag of the press, even over a surface that drags at once.
TEST_F(EventRoutingTest, MovementBeforeAPressInTheSameFrameIsNotADragOfIt) {
    GameObject* canvas = MakeCanvas();
    Image* disc = MakeImage("Disc", canvas, {0, 0}, {400, 400});
    auto* surface = disc->gameObject()->AddComponent<DragSurface>();
    // As a child of the disc, the button passes drags it does not handle up to the surface, which
    // would take the press over.
    Button* close = MakeButton("CloseButton", disc->gameObject(), {0, 0}, {60, 60});
    int clicks = 0;
    close->onClick.AddListener([&] { ++clicks; });
    // The mouse starts outside the disc. Its jump to the centre and the press then share a frame;
    // counted as part of the press, that jump would start a drag and show up in drags.
    input->Move(-1, Screen({500, 300}));
    Frames(1);
    input->Move(-1, Screen({0, 0}));
    input->Press(-1, Screen({0, 0}));
    Frames(1);
    input->Release(-1);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface->drags, 0);
}

TEST_F(EventRoutingTest, APressMeetsTheTreeAsItsPressListenerLeftIt) {
    MakePair(MakeCanvas());
    // Front starts hidden, so the finger finds it only if the target is chosen after the listener
    // has run. Chosen before, the finger would hit Back and the mouse Front, the reverse of what
    // is expected.
    front->gameObject()->SetActive(false);
    std::vector<int> heard;
    // A finger shows the front button before the press is routed; the mouse hides it again.
    events->onPointerPress.AddListener([&](const Pointer& p) {
        heard.push_back(p.id);
        front->gameObject()->SetActive(p.id >= 0);
    });
    Tap(Screen({60, 0}), 0);
    Tap(Screen({60, 0}), -1);
    // A move without a press must not add a third entry to heard.
    input->Move(-1, Screen({60, 0}));
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(heard, (std::vector<int>{0, -1})) << "heard once per press, not per frame held or moved";
}
