/*
 * Presses and releases an animated button and checks the scale it reaches. The first press records
 * the rest scale, a press then shrinks the button along downCurve relative to it, and a release or
 * re-enabling leads back to it. The recording happens once, so the order of scale changes and
 * presses matters.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "support/WorldTest.h"
#include "ui/views/ButtonAnimation.h"

using namespace platform;

namespace {

class ButtonAnimationTest : public zintra_test::WorldTest {
protected:
    ButtonAnimationTest() {
        GameObject* go = world->CreateGameObject("PlayButton");
        button = go->AddComponent<ButtonAnimation>();
        button->data.Load("config/ButtonClickAnimationData.json");
    }
    Vector3 Scale() const { return button->transform()->localScale(); }

    ButtonAnimation* button = nullptr;
    PointerEventData pointer;
};

void ExpectScale(Vector3 actual, float expected) {
    EXPECT_NEAR(actual.x, expected, 1e-4f);
    EXPECT_NEAR(actual.y, expected, 1e-4f);
    EXPECT_NEAR(actual.z, expected, 1e-4f);
}

}  // namespace

TEST_F(ButtonAnimationTest, APressSquashesAndAReleaseSpringsBackToTheRestScale) {
    button->OnPointerDown(pointer);
    RunFor(0.2);
    // The curve's end value is a factor on the rest scale, which is 1 here.
    ExpectScale(Scale(), button->data->downCurve.Evaluate(1));
    EXPECT_LT(Scale().x, 0.95f);
    button->OnPointerUp(pointer);
    RunFor(0.2);
    ExpectScale(Scale(), 1);
}

TEST_F(ButtonAnimationTest, TheFirstPressRecordsTheRestScaleAndLaterPressesUseIt) {
    button->transform()->SetLocalScale({2, 2, 2});
    button->OnPointerDown(pointer);
    EXPECT_TRUE(button->isInitScaleSet);
    EXPECT_EQ(button->initScale, Vector3(2, 2, 2));
    button->OnPointerUp(pointer);
    RunFor(0.3);

    button->transform()->SetLocalScale({3, 3, 3});  // changed by someone else in between
    button->OnPointerDown(pointer);
    RunFor(0.2);
    // Built on the recorded 2, not on the 3 set since: a curve ending at 0.9 would give 1.8, not
    // 2.7.
    ExpectScale(Scale(), 2 * button->data->downCurve.Evaluate(1));
}

TEST_F(ButtonAnimationTest, ReEnablingRestoresTheRecordedRestScale) {
    button->OnPointerDown(pointer);
    RunFor(0.05);  // mid-press
    // Switching off cuts the press short, and without the reset the button would stay partly
    // squashed.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    ExpectScale(Scale(), 1);
}
