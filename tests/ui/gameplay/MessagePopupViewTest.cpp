/*
 * Checks how long a message popup stays up and how its background is sized, on a small popup built
 * by hand instead of from a template. The constructor builds the background with the label inside
 * it, hands both to the view and calls Init; each test then calls ShowView with a text and a time
 * in seconds and runs frames.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/gameplay/MessagePopupView.h"

using namespace platform;

namespace {

// A popup without an animation group, so hiding is immediate and the timing reads plainly.
class MessagePopupViewTest : public zintra_test::WorldTest {
protected:
    MessagePopupViewTest() {
        GameObject* root = world->CreateGameObject("MessagePopupView");
        root->AddComponent<RectTransform>();
        // The background starts at 200 by 90, a size no test expects, so a height of 64 can only
        // come from the view fitting it to the label.
        GameObject* background = world->CreateGameObject("Background", root->transform());
        background->AddComponent<RectTransform>()->sizeDelta = {200, 90};
        GameObject* label = world->CreateGameObject("Label", background->transform());
        label->AddComponent<RectTransform>()->sizeDelta = {900, 64};
        text = label->AddComponent<Text>();
        text->fontSize = 30;
        root->SetActive(false);
        // The view joins an inactive root and gets its label and image before Init, so both are in
        // place by the first showing.
        view = root->AddComponent<MessagePopupView>();
        view->textPopupDetail = text;
        view->imageParent = background->AddComponent<Image>();
        view->Init();
    }
    // The time scale is global: a test that pauses would otherwise leave the following ones
    // frozen.
    ~MessagePopupViewTest() override { Time::timeScale = 1; }

    MessagePopupView* view = nullptr;
    Text* text = nullptr;
};

}  // namespace

TEST_F(MessagePopupViewTest, ASecondMessageInTheSameFrameIsDroppedAndTheFirstKeepsItsTime) {
    view->ShowView("You don't have enough coins!", 1);
    view->ShowView("Purchase Success", 3);
    EXPECT_EQ(text->text, "You don't have enough coins!");
    RunFor(0.9);
    EXPECT_TRUE(view->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(view->IsActive()) << "hidden after the first message's 1 s, not the dropped one's 3 s";
}

TEST_F(MessagePopupViewTest, AMessageShownWhilePausedStaysUntilItsTimeHasRunAfterResuming) {
    Time::timeScale = 0;
    view->ShowView("Shooting Range", 1);
    RunFor(3);
    EXPECT_TRUE(view->IsActive());
    Time::timeScale = 1;
    RunFor(0.9);
    EXPECT_TRUE(view->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(MessagePopupViewTest, TheBackgroundFitsTheTextWidthPlusPaddingAndTheLabelHeight) {
    view->ShowView("Purchase Failed", 1);
    Frames(1);
    auto* background = RectTransform::Of(view->imageParent->gameObject());
    EXPECT_NEAR(background->rect().width(), text->PreferredSize().x + 40, 1e-3f);
    EXPECT_NEAR(background->rect().height(), 64, 1e-3f);
    EXPECT_GT(text->PreferredSize().x, 100);
}

TEST_F(MessagePopupViewTest, AMessageOfSeveralLinesGrowsTheBackgroundToHoldThemAll) {
    view->ShowView(
        "Could not load \"Gameplay Scene\":\ntemplates/enemies/Garoo.json: /components/5\nexpected an "
        "integer",
        1);
    Frames(1);
    auto* background = RectTransform::Of(view->imageParent->gameObject());
    // The text must be taller than the label's 64, or this would only repeat the one-line case,
    // where the label's height decides.
    EXPECT_GT(text->PreferredSize().y, 64);
    EXPECT_NEAR(background->rect().height(),
                text->PreferredSize().y + MessagePopupView::kBackgroundVerticalPadding, 1e-3f);
}
