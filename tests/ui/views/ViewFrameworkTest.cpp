/*
 * Shows and hides a bare view and checks its active state and its elements' alpha and position.
 * Show() activates the view and starts the entries of its animation group; Hide() plays the out
 * animations and deactivates the view when they have ended, or at once if there is no group. The
 * tests step time themselves, and some animations run in unscaled time so that they can be told
 * apart from what follows the time scale.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldTest.h"
#include "ui/UiTypes.h"
#include "ui/views/BaseView.h"
#include "ui/views/UIAnimation.h"
#include "ui/views/UIAnimationGroup.h"

using namespace platform;

namespace {

// A view whose panel fades out over `fadeOut` seconds of unscaled time.
class ViewFrameworkTest : public zintra_test::WorldTest {
protected:
    ViewFrameworkTest() { RegisterViewTypes(); }
    // The time scale is static, so a zero left behind would freeze scaled time in the tests that
    // follow.
    ~ViewFrameworkTest() override { Time::timeScale = 1; }

    BaseView* MakeView(bool withGroup, float fadeOut = 0.5f) {
        GameObject* go = world->CreateGameObject("View");
        go->AddComponent<RectTransform>();
        view = go->AddComponent<BaseView>();
        if (withGroup) {
            GameObject* panel = world->CreateGameObject("Panel", go->transform());
            panel->AddComponent<RectTransform>();
            panel->AddComponent<CanvasGroup>();
            panelAnim = panel->AddComponent<UIAnimation>();
            panelAnim->isUnscaledTime = true;
            panelAnim->inAnimation = Fade(1, 0.25f);
            panelAnim->outAnimation = Fade(0, fadeOut);
            // Each entry pairs an animation with its delay in seconds; the panel has none and
            // starts with the showing.
            go->AddComponent<UIAnimationGroup>()->group = {{panelAnim, 0}};
        }
        // Switched off before Init(), so a test begins with a hidden view and its first Show()
        // really runs the group.
        go->SetActive(false);
        view->Init();
        return view;
    }
    // Fade and Slide each switch on one kind of change and leave the rest of the data at its
    // defaults.
    static AnimationOutData Fade(float alpha, float seconds) {
        AnimationOutData d;
        d.canFade = true;
        d.targetAlpha = alpha;
        d.fadeAnimateTime = seconds;
        return d;
    }
    static AnimationOutData Slide(Vector3 to, float seconds) {
        AnimationOutData d;
        d.canTranslate = true;
        d.targetPos = to;
        d.motionAnimateTime = seconds;
        return d;
    }

    BaseView* view = nullptr;
    // Stays null when MakeView() is called without a group.
    UIAnimation* panelAnim = nullptr;
};

}  // namespace

TEST_F(ViewFrameworkTest, WithAGroupHideWaitsForTheOutAnimationsToEnd) {
    MakeView(true, 0.5f);
    view->Show();
    EXPECT_TRUE(view->IsActive());
    RunFor(0.5);
    EXPECT_TRUE(panelAnim->isAnimationDone);

    view->Hide();
    // 0.4 seconds into a fade of 0.5; the further 0.2 carry it past the end.
    RunFor(0.4);
    EXPECT_TRUE(view->IsActive()) << "still fading out";
    RunFor(0.2);
    EXPECT_FALSE(view->IsActive());
    EXPECT_FLOAT_EQ(panelAnim->GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(ViewFrameworkTest, WithoutAGroupHideDeactivatesAtOnce) {
    MakeView(false);
    view->Show();
    EXPECT_TRUE(view->IsActive());
    view->Hide();
    EXPECT_FALSE(view->IsActive());
}

TEST_F(ViewFrameworkTest, ShowingAShownViewRunsNoGroup) {
    MakeView(true);
    view->Show();
    RunFor(0.5);
    auto* group = panelAnim->GetComponent<CanvasGroup>();
    group->alpha = 0.3f;  // a value the in animation would overwrite
    view->Show();
    Frames(3);
    EXPECT_TRUE(panelAnim->isAnimationDone);
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
}

TEST_F(ViewFrameworkTest, HidingAHiddenViewDoesNothing) {
    MakeView(true);
    view->Hide();
    Frames(2);
    EXPECT_FALSE(view->IsActive());
    EXPECT_FALSE(panelAnim->isAnimationDone);
}

TEST_F(ViewFrameworkTest, AtTimeScaleZeroDelayedEntriesNeverStartWhileUndelayedUnscaledOnesAnimate) {
    MakeView(true);
    GameObject* second = world->CreateGameObject("Second", view->transform());
    auto* secondRect = second->AddComponent<RectTransform>();
    auto* delayed = second->AddComponent<UIAnimation>();
    delayed->isUnscaledTime = true;
    delayed->inAnimation = Slide({0, 0, 0}, 0.2f);
    delayed->outAnimation = Slide({0, -100, 0}, 0.2f);
    // The element starts at its out position and the panel, below, at alpha 0, so that any
    // progress of an in animation would show.
    secondRect->anchoredPosition = {0, -100};
    auto* group = view->GetComponent<UIAnimationGroup>();
    // Added before Show(), which is when the group starts its entries.
    group->group.push_back({delayed, 0.1f});
    panelAnim->GetComponent<CanvasGroup>()->alpha = 0;

    Time::timeScale = 0;
    view->Show();
    RunFor(1.0);
    EXPECT_FLOAT_EQ(panelAnim->GetComponent<CanvasGroup>()->alpha, 1) << "delay 0, unscaled: animates";
    EXPECT_TRUE(panelAnim->isAnimationDone);
    EXPECT_EQ(secondRect->anchoredPosition, Vector2(0, -100)) << "its delay runs in scaled time";
    // One entry that never starts is enough to keep the whole group unfinished.
    EXPECT_FALSE(group->IsAllAnimationDone());
}

TEST_F(ViewFrameworkTest, MoveDrivesTheAnchoredPositionOfAUiElementAlongItsCurve) {
    GameObject* go = world->CreateGameObject("Element");
    auto* rect = go->AddComponent<RectTransform>();
    auto* anim = go->AddComponent<UIAnimation>();
    anim->outAnimation = Slide({0, -200, 0}, 1);
    anim->inAnimation = Slide({0, 0, 0}, 1);
    anim->inAnimation.motionCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // Puts the element on the out animation's target at once, which gives the in animation a way
    // to travel, from -200 to 0.
    anim->SetAnimationOutData();
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, -200));

    anim->PlayInAnimation();
    RunFor(0.5);
    // Half of a linear second covers 100 of the 200 units. One frame moves the element by 200 *
    // kFrame, so the tolerance is a frame either way.
    EXPECT_NEAR(rect->anchoredPosition.y, -100, 200 * kFrame + 1e-3);
    EXPECT_FALSE(anim->isAnimationDone);
    RunFor(0.6);
    // Compared exactly: past its duration of one second the move has to end on the target itself,
    // not near it.
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, 0));
    EXPECT_TRUE(anim->isAnimationDone);
}

TEST_F(ViewFrameworkTest, AZeroDurationLandsOnTheTargetInOneStep) {
    GameObject* go = world->CreateGameObject("Element");
    go->AddComponent<CanvasGroup>()->alpha = 0;
    auto* anim = go->AddComponent<UIAnimation>();
    anim->outAnimation = Fade(0, 0);
    anim->inAnimation = Fade(1, 0);
    anim->PlayInAnimation();
    // Checked before any frame has run: with no duration the target is reached inside
    // PlayInAnimation() itself. The done flag is read only after a frame.
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->alpha, 1);
    Frames(1);
    EXPECT_TRUE(anim->isAnimationDone);
}
