// The drill's pointers at the sticks over the shipped HUD and overlay: on the desktop, whose sticks
// are put away, the ring circles the keys shown in the stick's place; under fingers it circles the
// stick itself, as ever, and the keys stay hidden.
#include <gtest/gtest.h>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "player/InputManager.h"
#include "player/MobileInput.h"
#include "player/PcInput.h"
#include "tutorial/StickKeyHint.h"
#include "tutorial/TutorialInput.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/TutorialView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

using platform::RectTransform;
using platform::Vector2;

namespace {

// Puts the HUD, the tutorial overlay, both input schemes and one hint together in a single world.
// The hint follows the movement stick's background and has two reasons to show its keys: the
// overlay's ring pointing at it, or the showWhile object being active.
class StickKeyHintTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        // Set before the base fixture builds anything, so the canvases are laid out for a known
        // screen size from the start.
        platform::UiScreen::SetOverride(Vector2{1280, 720});
        HudTest::SetUp();
        tutorial_types::Register();
        overlay =
            Scaled(MakeManager<GlobalUIManager>("TutorialCanvas", {"TutorialView"}))->GetView<TutorialView>();
        auto* huds = Scaled(MakeManager<GameplayUIManager>("Canvas", {"GameplayView"}));
        hud = huds->GetView<GameplayView>();
        ASSERT_TRUE(overlay && hud);
        MakeInputs();
        hint = MakeHint(huds->views.front()->gameObject()->parent());
    }
    void TearDown() override {
        // The base is torn down first while the override still holds. The override is static, so
        // it must then be cleared or it would change the screen for later tests.
        HudTest::TearDown();
        platform::UiScreen::SetOverride(std::nullopt);
    }
    // Takes the parent of the manager's first view as its canvas, so the manager must have at
    // least one view. The reference resolution equals the overridden screen, so both canvases
    // start unscaled and their rects can be compared directly.
    template <class M> static M* Scaled(M* manager) {
        platform::GameObject* canvas = manager->views.front()->gameObject()->parent();
        RectTransform::Of(canvas)->Stretch();
        auto* scaler = canvas->GetComponent<platform::CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 1;
        return manager;
    }
    void MakeInputs() {
        platform::GameObject* go = world->CreateGameObject("InputManager");
        // The object stays off until its list of inputs is filled, so the InputManager does not
        // become active with an empty one.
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
        go->SetActive(false);
        auto* r = go->AddComponent<RectTransform>();
        // This size is only a starting value. Since ExpectSamePlace() compares width and height
        // too, the hint has to take the stick's size as well as its position.
        r->sizeDelta = {40, 40};
        platform::GameObject* keys = world->CreateGameObject("Keys", go->transform());
        keys->AddComponent<RectTransform>()->Stretch();
        keys->SetActive(false);
        showWhile = world->CreateGameObject("MoveHint", canvas->transform());
        showWhile->SetActive(false);
        // Added while the object is off, so the stick, the keys and showWhile are all set before
        // the hint first runs.
        auto* h = go->AddComponent<StickKeyHint>();
        h->stick = hud->playerMovementJoyStick->background->transform();
        h->keys = keys;
        h->showWhile = showWhile;
        go->SetActive(true);
        return h;
    }
    // Shows the HUD with this scheme chosen, as the drill scene does at its start.
    void Start(InputType scheme) {
        // The scheme is chosen before the HUD is shown, because it decides whether the stick
        // appears at all.
        inputs->SetInput(scheme);
        hud->Show();
        RunFor(1);
    }
    void Ring(platform::Transform* target) {
        TutorialViewData d;
        d.msgTerm = "Press and hold";
        d.showCircle = true;
        d.showHand = true;
        d.transformCircleTarget = target;
        overlay->Show(d, nullptr);
        Frames(2);
    }
    static RectTransform* RectOf(const platform::Component* c) { return RectTransform::Of(c->gameObject()); }
    // Looks at the whole hierarchy, so it is also false while the HUD is hidden. It says something
    // about the scheme only after Start().
    bool StickShown() const { return hud->playerMovementJoyStick->gameObject()->activeInHierarchy(); }

    TutorialView* overlay = nullptr;
    GameplayView* hud = nullptr;
    InputManager* inputs = nullptr;
    StickKeyHint* hint = nullptr;
    platform::GameObject* showWhile = nullptr;
};

// Compares centre and size in screen space, with 1.5 units allowed for rounding. The two rects can
// therefore belong to different parents.
void ExpectSamePlace(const RectTransform* a, const RectTransform* b, const char* what) {
    SCOPED_TRACE(what);
    const platform::UiRect r = a->screenRect(), w = b->screenRect();
    EXPECT_NEAR(r.center().x, w.center().x, 1.5);
    EXPECT_NEAR(r.center().y, w.center().y, 1.5);
    EXPECT_NEAR(r.width(), w.width(), 1.5);
    EXPECT_NEAR(r.height(), w.height(), 1.5);
}

}  // namespace

// Runs both schemes in the same world. The hint sits in the stick's place in both, and only the
// keys' visibility differs.
TEST_F(StickKeyHintTest, TheRingCirclesTheKeysOnTheDesktopAndTheStickUnderFingers) {
    struct Case {
        InputType scheme;
        bool stickShown, keysShown;
    };
    for (const Case c : {Case{InputType::PC, false, true}, Case{InputType::MOBILE, true, false}}) {
        const std::string name = EnumName(c.scheme);
        SCOPED_TRACE(name);
        Start(c.scheme);
        Ring(hint->transform());
        EXPECT_EQ(StickShown(), c.stickShown);
        EXPECT_EQ(hint->keysShown(), c.keysShown);
        ExpectSamePlace(RectOf(hint), RectOf(hud->playerMovementJoyStick->background.get()),
                        "in the stick's place");
        const platform::UiRect ring = RectTransform::Of(overlay->goCircle.get())->screenRect();
        const platform::UiRect spot = RectOf(hint)->screenRect();
        EXPECT_NEAR(ring.center().x, spot.center().x, 1.5);
        EXPECT_NEAR(ring.center().y, spot.center().y, 1.5);
        // The ring is drawn around its target, so it may be wider than the spot but not narrower.
        EXPECT_GE(ring.width(), spot.width());
        // Hiding the overlay takes away the only reason the keys had to show, as showWhile stays
        // off in this test. The HUD is hidden next so that the other scheme starts afresh.
        overlay->Hide();
        Frames(1);
        EXPECT_FALSE(hint->keysShown()) << "only while a step points at them";
        hud->Hide();
        Frames(1);
    }
}

// Covers the other way to bring up the keys: no ring is shown here, only the showWhile object is
// switched on.
TEST_F(StickKeyHintTest, OnTheDesktopTheKeysStayWhileTheGesturesHintShowsAndGoWhenAFingerBringsTheStick) {
    Start(InputType::PC);
    EXPECT_FALSE(hint->keysShown()) << "nothing points at them yet";
    showWhile->SetActive(true);
    Frames(1);
    EXPECT_TRUE(hint->keysShown());
    // The screen changes while the keys are showing, first to a narrower shape and then to a
    // larger size. The hint must keep following the stick's rect, which is read here even though
    // the stick itself is put away.
    for (const Vector2 screen : {Vector2{1024, 768}, Vector2{1920, 1080}}) {
        platform::UiScreen::SetOverride(screen);
        Frames(2);
        ExpectSamePlace(RectOf(hint), RectOf(hud->playerMovementJoyStick->background.get()),
                        screen.x == 1024 ? "1024x768" : "1920x1080");
    }
    // Shows the stick without changing the scheme, which is still PC. The keys must therefore give
    // way to the visible stick and not to the choice of input.
    hud->playerMovementJoyStick->Show();  // as a finger on the screen does
    Frames(1);
    EXPECT_FALSE(hint->keysShown()) << "the stick itself is there to see";
}

// The same call is made under both schemes, and must bring the stick out for MOBILE but do nothing
// visible for PC.
TEST_F(StickKeyHintTest, AStepThatBringsTheStickOutLeavesTheDesktopsSticksPutAway) {
    struct Case {
        InputType scheme;
        bool shown;
    };
    for (const Case c : {Case{InputType::PC, false}, Case{InputType::MOBILE, true}}) {
        SCOPED_TRACE(EnumName(c.scheme));
        Start(c.scheme);
        // Hidden first, because under MOBILE the stick would already be showing after Start() and
        // the check could not tell whether the call had done anything.
        hud->playerMovementJoyStick->Hide();
        tutorial_input::ShowMovementJoystick();
        EXPECT_EQ(StickShown(), c.shown);
        hud->Hide();
        Frames(1);
    }
}
