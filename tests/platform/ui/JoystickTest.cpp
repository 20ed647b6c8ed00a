/*
 * Presses, drags and lifts fingers on two on-screen sticks and checks the direction each reports,
 * where its handle sits and when it is visible. Fingers are given in screen pixels with y down,
 * while directions have y up and a length of at most 1. Each input step is followed by a frame,
 * which delivers it to the stick under the finger. A test has to call SetUpSticks first, since the
 * stick pointers are null until then.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/Joystick.h"

using namespace platform;

namespace {

// The HUD's layout: each stick's zone is one half of the screen; the background (radius 100) is
// anchored to the canvas centre, at the stored positions (-255, -283) and (255, -283).
class JoystickTest : public zintra_test::UiTestWorld {
protected:
    Joystick* MakeStick(const std::string& name, GameObject* canvas, bool left, Vector2 position) {
        Image* zone = MakeImage(name, canvas, {0, 0}, {0, 0});
        auto* zrt = zone->rectTransform();
        // With a size of zero the zone is exactly its anchors' span: the left or right half of the
        // canvas at full height.
        zrt->anchorMin = {left ? 0.0f : 0.5f, 0};
        zrt->anchorMax = {left ? 0.5f : 1.0f, 1};
        // The zone is fully transparent but still takes presses, which the floating stick needs
        // when it is touched away from its background.
        zone->color = {1, 1, 1, 0};
        RectTransform* bg = MakeRect("Background", zone->gameObject(), position, {200, 200});
        // The anchor is the zone's inner edge, x = 1 for the left half and x = 0 for the right.
        // Both edges lie on the canvas's middle line, so the stored positions count from the
        // canvas centre.
        bg->anchorMin = bg->anchorMax = {left ? 1.0f : 0.0f, 0.5f};
        RectTransform* handle = MakeRect("Handle", bg->gameObject(), {0, 0}, {80, 80});
        auto* stick = zone->gameObject()->AddComponent<Joystick>();
        stick->background = bg;
        stick->handle = handle;
        return stick;
    }
    void SetUpSticks() {
        GameObject* canvas = MakeCanvas();
        walk = MakeStick("MoveJoystick", canvas, true, {-255, -283});
        aim = MakeStick("AimJoystick", canvas, false, {255, -283});
        Frames(1);
    }
    static void ExpectDir(const Joystick* j, Vector2 want, const std::string& label) {
        EXPECT_NEAR(j->Horizontal(), want.x, 1e-3f) << label;
        EXPECT_NEAR(j->Vertical(), want.y, 1e-3f) << label;
    }
    Joystick* walk = nullptr;
    Joystick* aim = nullptr;
};

// Screen pixels of the two backgrounds' centres (see UiTestWorld for the mapping).
const Vector2 kWalkCentre{640 - 255, 360 + 283};
const Vector2 kAimCentre{640 + 255, 360 + 283};

}  // namespace

TEST_F(JoystickTest, DeflectionIsTheOffsetOverTheRadiusAtMostOne) {
    struct Case {
        const char* name;
        Vector2 finger;  // screen offset from the background's centre
        float deadZone;
        Vector2 expected;
    };
    // The offset is divided by the radius of 100 and y is flipped, so (30, 40) gives (0.3, -0.4).
    // Beyond the rim (300, -400) would be (3, 4) with length 5, and is scaled back to (0.6, 0.8).
    // A dead zone of 0.2 swallows 0.15 but leaves 0.25 as it is, without rescaling.
    const Case cases[] = {
        {"right half way", {50, 0}, 0, {0.5f, 0}},       {"up is +y", {0, -100}, 0, {0, 1}},
        {"diagonal", {30, 40}, 0, {0.3f, -0.4f}},        {"beyond the rim", {300, -400}, 0, {0.6f, 0.8f}},
        {"inside the dead zone", {15, 0}, 0.2f, {0, 0}}, {"outside the dead zone", {25, 0}, 0.2f, {0.25f, 0}},
    };
    SetUpSticks();
    for (const auto& c : cases) {
        walk->deadZone = c.deadZone;
        // The press lands a little off the centre on purpose: the deflection is measured from the
        // background's centre, not from where the finger came down.
        input->Press(0, kWalkCentre + Vector2(5, 5));
        Frames(1);
        input->Move(0, kWalkCentre + c.finger);
        Frames(1);
        ExpectDir(walk, c.expected, c.name);
        EXPECT_LE(glm::length(walk->Direction()), 1.0001f) << c.name;
        // The handle follows the limited direction, not the finger: 300 pixels to the right beyond
        // the rim still puts it at x = 60.
        EXPECT_NEAR(walk->handle->anchoredPosition.x, c.expected.x * 100, 1e-2f) << c.name;
        input->Release(0);
        Frames(1);
        ExpectDir(walk, {0, 0}, std::string(c.name) + ": released");
        EXPECT_EQ(walk->handle->anchoredPosition, Vector2(0, 0));
    }
}

TEST_F(JoystickTest, TwoFingersDriveTwoSticks) {
    SetUpSticks();
    // The pointer ids are neither 0 nor consecutive, so a stick must remember the id itself.
    input->Press(3, kWalkCentre);
    input->Press(7, kAimCentre);
    Frames(1);
    input->Move(3, kWalkCentre + Vector2(-100, 0));
    input->Move(7, kAimCentre + Vector2(0, 50));
    Frames(1);
    ExpectDir(walk, {-1, 0}, "walk");
    ExpectDir(aim, {0, -0.5f}, "aim");
    // The walking finger wanders over the aim stick's half: it still drives the walk stick only.
    input->Move(3, kAimCentre + Vector2(50, 0));
    Frames(1);
    ExpectDir(aim, {0, -0.5f}, "aim untouched");
    // The finger is now 560 pixels right of the walk stick's centre, so the deflection stays at
    // its limit of 1.
    EXPECT_NEAR(walk->Horizontal(), 1, 1e-3f);
    EXPECT_EQ(walk->pointerId(), 3);
    input->Release(7);
    Frames(1);
    ExpectDir(aim, {0, 0}, "aim released");
    EXPECT_NEAR(walk->Horizontal(), 1, 1e-3f) << "the other finger still holds";
}

TEST_F(JoystickTest, FloatingSticksAppearUnderTheFinger) {
    SetUpSticks();
    walk->SetFloating();
    Frames(1);
    EXPECT_FALSE(walk->background->gameObject()->activeSelf()) << "hidden until touched";
    // This is pixel (240, 260), inside the walk stick's half but far from the background's stored
    // place.
    const Vector2 touch = Screen({-400, 100});
    input->Press(0, touch);
    Frames(1);
    EXPECT_TRUE(walk->background->gameObject()->activeSelf());
    const Vector2 centre = walk->background->screenRect().center();
    EXPECT_NEAR(centre.x, touch.x, 1e-3f);
    EXPECT_NEAR(centre.y, touch.y, 1e-3f);
    ExpectDir(walk, {0, 0}, "no deflection where it lands");
    input->Move(0, touch + Vector2(0, 100));
    Frames(1);
    ExpectDir(walk, {0, -1}, "down");
    input->Release(0);
    Frames(1);
    EXPECT_FALSE(walk->background->gameObject()->activeSelf());
    // Going back to fixed shows the background at once, with no touch and no frame needed.
    walk->SetFixed({-255, -283});
    EXPECT_TRUE(walk->background->gameObject()->activeSelf());
    EXPECT_NEAR(walk->background->screenRect().center().x, kWalkCentre.x, 1e-3f);
}

TEST_F(JoystickTest, ReleaseAndHideEndTheDeflection) {
    SetUpSticks();
    input->Press(0, kWalkCentre);
    Frames(1);
    input->Move(0, kWalkCentre + Vector2(60, 0));
    Frames(1);
    // Releasing by code clears the direction immediately, while the finger is still down. The
    // stick also lets go of that finger, so its later moves have no effect.
    walk->Release();
    ExpectDir(walk, {0, 0}, "released by code");
    input->Move(0, kWalkCentre + Vector2(90, 0));
    Frames(1);
    ExpectDir(walk, {0, 0}, "the same finger no longer drives it");
    input->Release(0);
    Frames(1);
    walk->Hide();
    Tap(kWalkCentre);
    EXPECT_FALSE(walk->gameObject()->activeSelf());
    walk->Show();
    // A hidden stick ignores the tap above; once shown it accepts a new press, here from another
    // finger.
    input->Press(1, kWalkCentre);
    Frames(1);
    input->Move(1, kWalkCentre + Vector2(0, -50));
    Frames(1);
    ExpectDir(walk, {0, 0.5f}, "shown again");
}
