// The overlay from its shipped template over the shipped HUD: what each step's view data shows,
// the ring on its widget at every common screen (and after the screen changes), and the rules of
// the overlay steps.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/ActionRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "player/InputManager.h"
#include "player/MobileInput.h"
#include "player/PcInput.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/EnableGameobjectStep.h"
#include "tutorial/EventOnCircleClickStep.h"
#include "tutorial/GoHomeStep.h"
#include "tutorial/SelectButtonStep.h"
#include "tutorial/StickKeyHint.h"
#include "tutorial/TutorialInput.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/TutorialView.h"
#include "tutorial/WaitForTapStep.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/TextWriterManager.h"

using platform::RectTransform;
using platform::Vector2;

namespace {

// Lays the tutorial overlay over the gameplay HUD on a 1280 x 720 screen and starts one-step
// tutorials on it. The overlay and the HUD belong to separate UI managers with canvases of their
// own, so a ring and the widget it surrounds are compared by their screen rectangles and not by
// local positions.
class TutorialViewTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        // Set before the base set-up and the canvases, so that everything is laid out for the same
        // known size from the beginning.
        platform::UiScreen::SetOverride(Vector2{1280, 720});
        HudTest::SetUp();
        tutorial_types::Register();
        overlay =
            Scaled(MakeManager<GlobalUIManager>("TutorialCanvas", {"TutorialView"}))->GetView<TutorialView>();
        hud = Scaled(MakeManager<GameplayUIManager>("Canvas", {"GameplayView"}))->GetView<GameplayView>();
        ASSERT_TRUE(overlay && hud);
        hud->Show();
        manager = world->CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
        manager->gameObject()->AddComponent<TextWriterManager>();
        Frames(1);
    }
    void TearDown() override {
        HudTest::TearDown();
        // The override is global and is cleared last, after the base fixture's own tear-down, so a
        // later test does not inherit the size.
        platform::UiScreen::SetOverride(std::nullopt);
    }
    // Canvases as the scenes make them: over the screen, scaled from 1280 x 720 by height.
    template <class M> static M* Scaled(M* manager) {
        // The canvas is reached as the parent of the manager's first view, so the manager must
        // already have at least one view.
        platform::GameObject* canvas = manager->views.front()->gameObject()->parent();
        RectTransform::Of(canvas)->Stretch();
        auto* scaler = canvas->GetComponent<platform::CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        // A value of 1 matches the height alone: a 1024 x 768 screen scales by 768 / 720, about
        // 1.07, and both 1920 x 1080 and 2560 x 1080 scale by 1.5.
        scaler->matchWidthOrHeight = 1;
        return manager;
    }
    // The path is relative to the overlay and must name an existing child, because what Find
    // returns is dereferenced at once.
    RectTransform* Part(const char* path) const {
        return RectTransform::Of(overlay->transform()->Find(path)->gameObject());
    }
    RectTransform* Widget(const std::string& path) const {
        return RectTransform::Of(hud->transform()->Find(path)->gameObject());
    }
    // A one-step tutorial of that kind, started, with the step's view data ringing `target`.
    template <class Step>
    Step* Start(const std::string& target = "MinimapFrame", std::function<void(Step*)> configure = nullptr) {
        // Start can be called several times in a test, and a completed run stores 0 under this
        // key; writing 1 makes the tutorial startable again.
        platform::PlayerPrefs::SetInt("ViewTest", 1);
        platform::GameObject* root = world->CreateGameObject("Tutorial");
        auto* tutorial = root->AddComponent<BaseTutorial>();
        tutorial->prefsKey = "ViewTest";
        platform::GameObject* go = world->CreateGameObject("Step", root->transform());
        auto* step = go->AddComponent<Step>();
        step->activeWaitTime = 0;
        step->viewData.msgTerm = "Hello";
        step->viewData.showTapToContinue = true;
        step->viewData.transformCircleTarget = Widget(target)->transform();
        // Runs after the defaults and before the start, so a test can replace a default or add the
        // events the step is to run.
        if (configure) configure(step);
        go->SetActive(false);
        tutorial->steps.emplace_back(step);
        root->SetActive(false);
        manager->StartTutorial(tutorial);
        return step;
    }
    // A part counts as shown only if its parents are active too, so a prompt inside a hidden
    // message is not shown even when its own flag is on.
    bool Shown(const char* path) const {
        return overlay->transform()->Find(path)->gameObject()->activeInHierarchy();
    }

    TutorialView* overlay = nullptr;
    GameplayView* hud = nullptr;
    TutorialManager* manager = nullptr;
};

// The ring must share the widget's centre to within 1.5 units, and its rectangle must contain the
// widget's on all four sides. A ring of exactly the widget's size would pass, a smaller one would
// not.
void ExpectRingOn(const RectTransform* ring, const RectTransform* widget, const char* where) {
    SCOPED_TRACE(where);
    const platform::UiRect r = ring->screenRect(), w = widget->screenRect();
    EXPECT_NEAR((r.min.x + r.max.x) / 2, (w.min.x + w.max.x) / 2, 1.5);
    EXPECT_NEAR((r.min.y + r.max.y) / 2, (w.min.y + w.max.y) / 2, 1.5);
    EXPECT_LE(r.min.x, w.min.x);
    EXPECT_LE(r.min.y, w.min.y);
    EXPECT_GE(r.max.x, w.max.x);
    EXPECT_GE(r.max.y, w.max.y);
}

}  // namespace

TEST_F(TutorialViewTest, TheRingSitsOnItsWidgetAtEveryScreenAndFollowsItWhenTheScreenChanges) {
    const char* widgets[] = {"MinimapFrame",
                             "PlayerHealthbar",
                             "GrenadeButton",
                             "PauseButton",
                             "MovementJoystick/Background",
                             "AimJoystick/Background"};
    const Vector2 screens[] = {{1280, 720}, {1024, 768}, {1920, 1080}, {2560, 1080}};
    for (const char* widget : widgets) {
        SCOPED_TRACE(widget);
        hud->transform()->Find("GrenadeButton")->gameObject()->SetActive(true);
        Start<WaitForTapStep>(widget);
        // The step stays on through all four sizes, so from the second screen on the ring has to
        // follow its widget without being shown anew.
        for (const Vector2& screen : screens) {
            platform::UiScreen::SetOverride(screen);
            Frames(2);
            ExpectRingOn(Part("Circle"), Widget(widget),
                         (std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y))).c_str());
        }
        manager->CompleteCurrentTutorialStep();
        platform::UiScreen::SetOverride(Vector2{1280, 720});
    }
}

TEST_F(TutorialViewTest, EachStepShowsWhatItsViewDataAsks) {
    struct Case {
        const char* what;
        bool bg, msg, tap, circle, arrow, hand;
        TutorialMsgPosition position;
    };
    // Each of the six parts is asked for in some cases and left out in others, so a part that is
    // stuck on or off fails at least one of them. The arrow and the hand go together in all four.
    const Case cases[] = {
        {"everything", true, true, true, true, true, true, TutorialMsgPosition::Bottom},
        {"a message in the centre", true, true, false, false, false, false, TutorialMsgPosition::Center},
        {"only the ring", false, false, false, true, false, false, TutorialMsgPosition::Bottom},
        {"an arrow and the hand", false, true, true, false, true, true, TutorialMsgPosition::Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialViewData d;
        d.showBg = c.bg;
        d.showMsg = c.msg;
        d.showTapToContinue = c.tap;
        d.showCircle = c.circle;
        d.showArrow = c.arrow;
        d.showHand = c.hand;
        d.msgPosition = c.position;
        d.msgTerm = "Walk to the marker";
        d.arrowDirection = TutorialArrowDirection::Left;
        d.transformCircleTarget = Widget("MinimapFrame")->transform();
        d.transformArrowTarget = Widget("PauseButton")->transform();
        // The data goes to the overlay directly, with no step or tutorial behind it, so only the
        // view's own handling is tested.
        overlay->Show(d, nullptr);
        Frames(1);
        EXPECT_EQ(overlay->imageBg->enabled(), c.bg);
        EXPECT_EQ(Shown("Msg"), c.msg);
        EXPECT_EQ(Shown("Msg/TapHereToContinue"), c.msg && c.tap);
        EXPECT_EQ(Shown("Circle"), c.circle);
        EXPECT_EQ(Shown("Arrow"), c.arrow);
        EXPECT_EQ(Shown("Hand"), c.hand);
        if (c.arrow) {
            EXPECT_NEAR(overlay->goArrow->transform()->localEulerAngles().z, 90, 0.01);
        }
        if (c.msg) {
            const RectTransform* anchor =
                Part(c.position == TutorialMsgPosition::Center ? "MsgPosCenter" : "MsgPosBottom");
            // The message takes over the placeholder's anchors as well as its offset; an equal
            // offset on different anchors would be another place on the screen.
            EXPECT_EQ(Part("Msg")->anchoredPosition, anchor->anchoredPosition);
            EXPECT_EQ(Part("Msg")->anchorMin, anchor->anchorMin);
        }
        overlay->Hide();
        EXPECT_EQ(overlay->textMsg->text, "") << "hiding empties the labels";
    }
}

TEST_F(TutorialViewTest, TheMessageIsTypedAndThePromptFollowsIt) {
    Start<WaitForTapStep>();
    EXPECT_EQ(overlay->textMsg->text, "") << "typed, not shown at once";
    RunFor(0.2);
    // The writer keeps what is still to come in the label, invisible.
    EXPECT_EQ(overlay->textMsg->text.rfind("Hello", 0), 0u) << "0.02 s a character";
    RunFor(0.5);
    EXPECT_EQ(overlay->textTapHereTapToContinue->text.rfind(TutorialView::kTapToContinue, 0), 0u);
}

TEST_F(TutorialViewTest, OnlyThePromptEndsATapStepAndTheRingOnlyARingStep) {
    Start<WaitForTapStep>();
    // The ring is tried first, while the step can still be ended; after the prompt has ended it
    // the click would prove nothing.
    overlay->OnCircleClick();
    EXPECT_TRUE(manager->IsTutorialRunning()) << "a tap step has no ring action";
    overlay->OnTapHereToContinueClick();
    EXPECT_FALSE(manager->IsTutorialRunning());
    EXPECT_FALSE(overlay->IsActive());
}

TEST_F(TutorialViewTest, RingStepsRunTheirEventThenEnd) {
    int calls = 0;
    bool viewShownAtCall = false;
    platform::ActionRegistry::RegisterGlobal("TutorialViewTest.Count", [&] {
        ++calls;
        viewShownAtCall = overlay->IsActive();
    });
    struct Case {
        const char* what;
        bool select;
    };
    for (const Case& c : {Case{"event on ring", false}, Case{"select a button", true}}) {
        SCOPED_TRACE(c.what);
        calls = 0;
        platform::GameObject* grenade = hud->transform()->Find("GrenadeButton")->gameObject();
        // Hidden beforehand, so that finding it active at the end of the select case shows that
        // the step switched it on.
        grenade->SetActive(false);
        auto addEvent = [](EventOnCircleClickStep* step) {
            step->stepEvent.push_back({nullptr, "TutorialViewTest.Count"});
        };
        if (c.select)
            Start<SelectButtonStep>("GrenadeButton", [&](SelectButtonStep* step) {
                step->button = grenade;
                addEvent(step);
            });
        else
            Start<EventOnCircleClickStep>("MinimapFrame", addEvent);
        EXPECT_EQ(calls, 0);
        overlay->OnCircleClick();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(viewShownAtCall) << "the event comes first";
        EXPECT_FALSE(manager->IsTutorialRunning());
        if (c.select) {
            EXPECT_TRUE(grenade->activeSelf()) << "the step brought its button on screen";
        }
    }
}

TEST_F(TutorialViewTest, GoHomeRunsItsEventOnceTheOverlayIsGone) {
    // Starts true, so the final check fails both when the event runs too early and when it does
    // not run at all.
    bool viewShownAtCall = true;
    platform::ActionRegistry::RegisterGlobal("TutorialViewTest.Home",
                                             [&] { viewShownAtCall = overlay->IsActive(); });
    Start<GoHomeStep>("MinimapFrame", [](GoHomeStep* step) {
        step->stepEvent.push_back({nullptr, "TutorialViewTest.Home"});
    });
    overlay->OnTapHereToContinueClick();
    EXPECT_FALSE(viewShownAtCall);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ViewTest", 1), 0);
}

TEST_F(TutorialViewTest, ARevealedObjectStaysAfterItsStep) {
    platform::GameObject* target = world->CreateGameObject("Marker");
    target->SetActive(false);
    platform::PlayerPrefs::SetInt("ViewTest", 1);
    platform::GameObject* root = world->CreateGameObject("Reveal");
    auto* tutorial = root->AddComponent<BaseTutorial>();
    tutorial->prefsKey = "ViewTest";
    auto* step = world->CreateGameObject("Step", root->transform())->AddComponent<EnableGameobjectStep>();
    step->activeWaitTime = 0;
    step->targetObject = target;
    step->gameObject()->SetActive(false);
    tutorial->steps.emplace_back(step);
    manager->StartTutorial(tutorial);
    EXPECT_TRUE(target->activeSelf());
    overlay->OnTapHereToContinueClick();
    EXPECT_FALSE(manager->IsTutorialRunning());
    // Checked once more after the tutorial has ended: what the step revealed must not be hidden
    // again along with the step.
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(TutorialViewTest, AStepLeftOnScreenIsTakenDownWithItsTutorial) {
    Start<WaitForTapStep>();
    ASSERT_TRUE(overlay->IsActive());
    // Switching off the tutorial's object stands for its view or scene going away. The overlay is
    // not a child of that object, so the hierarchy does not hide it and the step has to take it
    // down.
    manager->currentTutorial->gameObject()->SetActive(false);
    EXPECT_FALSE(overlay->IsActive()) << "the global overlay does not outlive its tutorial";
    EXPECT_FALSE(manager->IsTutorialRunning());
}

namespace {

// The drill's pointers at the sticks: on the desktop, whose sticks are put away, the ring circles
// the keys shown in the stick's place; under fingers it circles the stick itself, as ever, and the
// keys stay hidden.
class StickKeyHintTest : public TutorialViewTest {
protected:
    void SetUp() override {
        TutorialViewTest::SetUp();
        hud->Hide();  // shown again once a scheme is chosen
        MakeInputs();
        hint = MakeHint(hud->gameObject()->parent());
    }
    void MakeInputs() {
        platform::GameObject* go = world->CreateGameObject("InputManager");
        // The object stays off until the list is filled, so the input manager first becomes active
        // with both schemes in place.
        go->SetActive(false);
        inputs = go->AddComponent<InputManager>();
        inputs->inputs = {
            world->CreateGameObject("MobileInput", go->transform())->AddComponent<MobileInput>(),
            world->CreateGameObject("PcInput", go->transform())->AddComponent<PcInput>()};
        go->SetActive(true);
    }
    // Authored away from the stick: it is the stick's place it must take.
    StickKeyHint* MakeHint(platform::GameObject* canvas) {
        platform::GameObject* go = world->CreateGameObject("MoveKeys", canvas->transform());
        // Kept off while the stick, the keys and the showWhile object are assigned, so the hint
        // first becomes active with all three set.
        go->SetActive(false);
        // This is only a starting size. The tests expect the hint to end up with the stick's width
        // and height, so it must take over the size as well as the position.
        go->AddComponent<RectTransform>()->sizeDelta = {40, 40};
        platform::GameObject* keys = world->CreateGameObject("Keys", go->transform());
        keys->AddComponent<RectTransform>()->Stretch();
        keys->SetActive(false);
        showWhile = world->CreateGameObject("MoveHint", canvas->transform());
        showWhile->SetActive(false);
        auto* h = go->AddComponent<StickKeyHint>();
        h->stick = Stick();
        h->keys = keys;
        h->showWhile = showWhile;
        go->SetActive(true);
        return h;
    }
    // The place to be matched is that of the joystick's background, while StickShown asks about
    // the joystick's own object.
    platform::Transform* Stick() const { return hud->playerMovementJoyStick->background->transform(); }
    // Shows the HUD with this scheme chosen, as the drill scene does at its start.
    void ShowHud(InputType scheme) {
        inputs->SetInput(scheme);
        hud->Show();
        RunFor(1);
    }
    // Points the overlay at a target without a tutorial, which is one of two ways the tests bring
    // out the keys; the other is an active showWhile object.
    void Ring(platform::Transform* target) {
        TutorialViewData d;
        d.msgTerm = "Press and hold";
        d.showCircle = true;
        d.showHand = true;
        d.transformCircleTarget = target;
        overlay->Show(d, nullptr);
        Frames(2);
    }
    bool StickShown() const { return hud->playerMovementJoyStick->gameObject()->activeInHierarchy(); }

    InputManager* inputs = nullptr;
    StickKeyHint* hint = nullptr;
    platform::GameObject* showWhile = nullptr;
};

// Stricter than ExpectRingOn: width and height have to agree too, so a hint that took the stick's
// position but kept a different size fails.
void ExpectSamePlace(const platform::Transform* a, const platform::Transform* b, const char* what) {
    SCOPED_TRACE(what);
    const platform::UiRect r = RectTransform::Of(a->gameObject())->screenRect();
    const platform::UiRect w = RectTransform::Of(b->gameObject())->screenRect();
    EXPECT_NEAR(r.center().x, w.center().x, 1.5);
    EXPECT_NEAR(r.center().y, w.center().y, 1.5);
    EXPECT_NEAR(r.width(), w.width(), 1.5);
    EXPECT_NEAR(r.height(), w.height(), 1.5);
}

}  // namespace

TEST_F(StickKeyHintTest, TheRingCirclesTheKeysOnTheDesktopAndTheStickUnderFingers) {
    struct Case {
        InputType scheme;
        bool stickShown, keysShown;
    };
    for (const Case c : {Case{InputType::PC, false, true}, Case{InputType::MOBILE, true, false}}) {
        SCOPED_TRACE(EnumName(c.scheme));
        ShowHud(c.scheme);
        // Both schemes ring the same hint object. It takes the stick's place in either case, so a
        // step needs no separate target for each scheme: the ring lands on the keys or on the
        // stick.
        Ring(hint->transform());
        EXPECT_EQ(StickShown(), c.stickShown);
        EXPECT_EQ(hint->keysShown(), c.keysShown);
        ExpectSamePlace(hint->transform(), Stick(), "in the stick's place");
        ExpectRingOn(Part("Circle"), RectTransform::Of(hint->gameObject()), "round it");
        overlay->Hide();
        Frames(1);
        EXPECT_FALSE(hint->keysShown()) << "only while a step points at them";
        hud->Hide();
        Frames(1);
    }
}

TEST_F(StickKeyHintTest, OnTheDesktopTheKeysStayWhileTheGesturesHintShowsAndGoWhenAFingerBringsTheStick) {
    ShowHud(InputType::PC);
    EXPECT_FALSE(hint->keysShown()) << "nothing points at them yet";
    showWhile->SetActive(true);
    Frames(1);
    EXPECT_TRUE(hint->keysShown());
    for (const Vector2 screen : {Vector2{1024, 768}, Vector2{1920, 1080}}) {
        // The hint has to follow the stick's place at each new size even though the stick itself
        // is put away on the desktop.
        platform::UiScreen::SetOverride(screen);
        Frames(2);
        ExpectSamePlace(hint->transform(), Stick(), screen.x == 1024 ? "1024x768" : "1920x1080");
    }
    // The showWhile object is still active here, so the keys have to go because the stick is
    // visible and not because the hint has ended.
    hud->playerMovementJoyStick->Show();  // as a finger on the screen does
    Frames(1);
    EXPECT_FALSE(hint->keysShown()) << "the stick itself is there to see";
}

TEST_F(StickKeyHintTest, AStepThatBringsTheStickOutLeavesTheDesktopsSticksPutAway) {
    struct Case {
        InputType scheme;
        bool shown;
    };
    for (const Case c : {Case{InputType::PC, false}, Case{InputType::MOBILE, true}}) {
        SCOPED_TRACE(EnumName(c.scheme));
        ShowHud(c.scheme);
        // Hidden by hand first, so that on mobile the stick can be visible only through the call
        // that follows; on the desktop the same call must leave it hidden.
        hud->playerMovementJoyStick->Hide();
        tutorial_input::ShowMovementJoystick();
        EXPECT_EQ(StickShown(), c.shown);
        hud->Hide();
        Frames(1);
    }
}
