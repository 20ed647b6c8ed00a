/*
 * Checks that two popups run the caller's callback for the right button and are hidden afterwards.
 * Each fixture builds its view in code on an inactive object, gives it the text it writes to, then
 * calls Init. The tests show a message and call the click handlers directly, without pointer
 * input. The callbacks write to fixture members, which tell which of them ran and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/gameplay/ClaimPopupView.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/views/GlobalUIManager.h"

using namespace platform;

namespace {

struct AnswerCase {
    const char* name;
    bool yes;  // which button
    bool withYes, withNo;
    std::vector<std::string> expected;
};

class ConfirmationViewTest : public zintra_test::WorldTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    ConfirmationViewTest() {
        GameObject* go = world->CreateGameObject("ConfirmationView");
        go->SetActive(false);
        view = go->AddComponent<ConfirmationView>();
        view->textMsg = world->CreateGameObject("Message", go->transform())->AddComponent<Text>();
        view->Init();
    }
    ConfirmationView* view = nullptr;
    std::vector<std::string> ran;
};

// In the last two rows the other button's callback is still supplied, so running the wrong one
// would leave its name in the list.
const AnswerCase kAnswers[] = {
    {"YesRunsYes", true, true, true, {"yes"}},
    {"NoRunsNo", false, true, true, {"no"}},
    {"YesWithoutItsCallback", true, false, true, {}},
    {"NoWithoutItsCallback", false, true, false, {}},
};

}  // namespace

TEST_P(ConfirmationViewTest, AnAnswerRunsOnlyItsOwnCallbackThenHides) {
    const AnswerCase& c = GetParam();
    // An Action left unassigned stays empty and stands for a caller that passes no callback.
    ConfirmationView::Action yes, no;
    if (c.withYes) yes = [this] { ran.push_back("yes"); };
    if (c.withNo) no = [this] { ran.push_back("no"); };
    view->Show("Are you sure you want to clear data?", yes, no);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->textMsg->text, "Are you sure you want to clear data?");
    if (c.yes)
        view->OnYesClick();
    else
        view->OnNoClick();
    EXPECT_EQ(ran, c.expected);
    EXPECT_FALSE(view->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmationViewTest, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<AnswerCase>& p) {
                             // The name becomes part of the test's own name, so each row needs a
                             // different one made of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

namespace {

class ClaimPopupViewTest : public zintra_test::WorldTest {
protected:
    ClaimPopupViewTest() {
        GameObject* go = world->CreateGameObject("ClaimPopupView");
        go->SetActive(false);
        view = go->AddComponent<ClaimPopupView>();
        view->textPopupTitle = world->CreateGameObject("Title", go->transform())->AddComponent<Text>();
        view->Init();
    }
    ClaimPopupView* view = nullptr;
    int actions = 0;
};

}  // namespace

TEST_F(ClaimPopupViewTest, OkOnlyClosesWhileGoToShopClosesAndRunsTheAction) {
    view->ShowMessage("Grenade unlocked", "icon_grenade", [this] { ++actions; });
    EXPECT_EQ(view->textPopupTitle->text, "Grenade unlocked");
    view->OnMessageOkButton();
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(actions, 0);

    // The action itself checks the view, since a check after the click could not tell whether
    // hiding came first.
    view->ShowMessage("Grenade unlocked", "icon_grenade", [this] {
        EXPECT_FALSE(view->IsActive()) << "hidden before the action runs";
        ++actions;
    });
    view->OnGoToShopButtonClick();
    EXPECT_EQ(actions, 1);
}

TEST_F(ClaimPopupViewTest, ADelayedMessageShowsAfterItsWaitEvenFromAHiddenView) {
    world->CreateGameObject("GlobalUI")->AddComponent<GlobalUIManager>();
    view->ShowMessageWithDelay("Shotgun unlocked", "icon_star", 1, nullptr);
    // 0.9 s is 54 frames, just short of the 1 s wait; the further 12 frames bring the total to 1.1
    // s.
    RunFor(0.9);
    EXPECT_FALSE(view->IsActive());
    RunFor(0.2);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->textPopupTitle->text, "Shotgun unlocked");
}
