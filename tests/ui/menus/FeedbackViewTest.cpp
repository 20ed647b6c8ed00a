// The feedback survey over its shipped template: the questions in order, the second question's
// title, going back, the e-mail rule, and the claim against a real loopback SMTP server.
#include <chrono>
#include <thread>

#include "core/Constants.h"
#include "platform/core/DataPaths.h"
#include "platform/core/DateTimeBinary.h"
#include "platform/services/MailSettings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "support/LoopbackSmtp.h"
#include "ui/menus/FeedbackQuestion.h"
#include "ui/menus/FeedbackQuestion8.h"
#include "ui/menus/FeedbackView.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

using zintra_test::LoopbackSmtp;

// Puts the main view and the survey under one menu manager, which MakeMainView() does not do, so
// that a test can check what a claim does to both. The survey starts unshown from the test's point
// of view: each test calls Show() before it answers anything.
class FeedbackViewTest : public zintra_test::MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        // Settings are looked for in this test's own temporary folder, so no mail settings exist
        // until WriteMailSettings() puts them there.
        platform::DataPaths::Configure(dir.path());
        // Popups and the coin view belong to the global manager, which PopupText() and View() go
        // through.
        MakeGlobalViews();
        platform::GameObject* canvas = Canvas("Canvas");
        main = Load("MainView", canvas)->GetComponent<MainView>();
        survey = Load("FeedbackView", canvas)->GetComponent<FeedbackView>();
        platform::GameObject* managers = world->CreateGameObject("MenuUI");
        // The object stays inactive until the view list is set, so the manager is never active
        // with an empty list.
        managers->SetActive(false);
        menu = managers->AddComponent<UIManager>();
        menu->views = {main, survey};
        managers->SetActive(true);
    }
    void TearDown() override {
        // The world is destroyed before the paths it was using are reset.
        MainMenuTest::TearDown();
        platform::DataPaths::Reset();
    }

    // Questions are numbered from 1 here, as in the on-screen counter, while the list and
    // currentQuestion count from 0: question 8 is index 7. A number outside the list makes at()
    // throw.
    platform::GameObject* Panel(int question) const {
        return survey->questions.at(question - 1)->gameObject();
    }
    platform::Toggle* Choice(int question, int which) const {
        return Panel(question)
            ->transform()
            ->Find("Choices/Toggle" + std::to_string(which))
            ->GetComponent<platform::Toggle>();
    }
    // Only for questions answered by typing, here 2 to 6 and 8; questions 1 and 7 are answered
    // through Choice().
    platform::InputField* Box(int question) const {
        return Panel(question)->transform()->Find("Answer")->GetComponent<platform::InputField>();
    }
    std::string Title(int question) const { return survey->questions.at(question - 1)->textTitle->text; }
    // Filling the field raises no change event and stores nothing. The text reaches the survey's
    // answers only when a button such as Next reads it.
    void Answer(int question, const std::string& text) { Box(question)->SetTextWithoutNotify(text); }
    void Next() { Press(survey, "Panel/Next"); }

    // Answers and passes questions 1 to 7; the survey then waits on the address.
    void AnswerUpToTheLast() {
        // Needs a freshly shown survey standing on question 1. Toggle 1 also settles which title
        // question 2 gets.
        Choice(1, 1)->SetIsOn(true);
        Next();
        for (int q = 2; q <= 6; ++q) {
            Answer(q, "answer " + std::to_string(q));
            Next();
        }
        Choice(7, 2)->SetIsOn(true);
        Next();
        // The address is typed but not passed on: Next is hidden on the last question, and Claim
        // is what reads this field.
        Answer(8, "player@example.com");
    }
    void WriteMailSettings(const LoopbackSmtp& server,
                           const std::string& password = LoopbackSmtp::kPassword) {
        // The file holds a password, so mode 0600 lets only its owner read and write it. It must
        // be in place before Claim is pressed.
        zintra_test::WriteFileWithMode(platform::DataPaths::ConfigDir() / platform::MailSettings::kFileName,
                                       server.Settings(password), 0600);
    }
    // Frames until the send has ended (real time passes: the server is a real one).
    void WaitForTheSend() {
        // Frames let the survey notice the result, and the sleep gives the server real time to
        // answer. The limit is 3000 rounds of 5 ms, so at least 15 seconds pass before a send that
        // hangs is reported.
        for (int i = 0; i < 3000 && survey->IsSending(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal failure leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(survey->IsSending());
    }
    // The saved player record as raw text. Comparing it whole before and after a claim shows that
    // nothing at all was saved, not just that the coins are equal.
    std::string StoredRecord() const { return Prefs::GetString("PDATA", ""); }

    MainView* main = nullptr;
    FeedbackView* survey = nullptr;
};

TEST_F(FeedbackViewTest, TheQuestionsComeInOrderWithTheirCounter) {
    survey->Show();
    // Fatal, because the helpers below index into this list.
    ASSERT_EQ(survey->questions.size(), 8u);
    EXPECT_EQ(survey->textFeedbackCount->text, "Feedback - 1/8");
    EXPECT_EQ(Title(1), "How was it to play the game?");
    EXPECT_TRUE(Panel(1)->activeSelf());
    AnswerUpToTheLast();
    EXPECT_EQ(survey->textFeedbackCount->text, "Feedback - 8/8");
    for (int q = 1; q <= 7; ++q) EXPECT_FALSE(Panel(q)->activeSelf()) << q;
    EXPECT_FALSE(survey->goNext->activeSelf());
    EXPECT_TRUE(survey->goClaim->activeSelf());
    EXPECT_TRUE(survey->goPrevious->activeSelf());
    // Choice questions store the wording of the chosen toggle, not its number.
    EXPECT_EQ(survey->feedback.a1, "Exciting");
    EXPECT_EQ(survey->feedback.a5, "answer 5");
    EXPECT_EQ(survey->feedback.a7, "Highly unlikely");
}

TEST_F(FeedbackViewTest, TheSecondQuestionFollowsTheFirstAnswer) {
    const struct {
        int toggle;
        const char* title;
    } rows[] = {{1, "What did you like about the game?"},
                {2, "Is there anything that you liked about this game?"}};
    for (const auto& row : rows) {
        // The second round shows the survey again while it still stands on question 2, so it
        // relies on Show() going back to question 1 and dropping the earlier choice.
        survey->Show();
        Choice(1, row.toggle)->SetIsOn(true);
        Next();
        EXPECT_EQ(Title(2), row.title) << row.toggle;
    }
}

TEST_F(FeedbackViewTest, AMissingAnswerStaysOnItsQuestion) {
    survey->Show();
    Next();
    EXPECT_EQ(PopupText(), Constants::MSG_INVALID);
    // Index 0 is question 1: the refused press did not advance, and Previous stays hidden as there
    // is nothing to go back to.
    EXPECT_EQ(survey->currentQuestion, 0);
    EXPECT_FALSE(survey->goPrevious->activeSelf());
}

TEST_F(FeedbackViewTest, GoingBackKeepsTheAnswerStoredByNext) {
    survey->Show();
    Choice(1, 2)->SetIsOn(true);
    Next();
    for (int q = 2; q <= 4; ++q) {
        Answer(q, "first " + std::to_string(q));
        Next();
    }
    // Four answers have been passed, so the survey stands on question 5 here. The first press
    // leads to 4, where "changed" is typed; the second leads to 3 without storing it, and a4 keeps
    // the text that Next stored.
    Press(survey, "Panel/Previous");  // on 4
    Answer(4, "changed");
    Press(survey, "Panel/Previous");  // on 3
    EXPECT_EQ(survey->feedback.a4, "first 4");
    EXPECT_EQ(survey->textFeedbackCount->text, "Feedback - 3/8");
}

TEST_F(FeedbackViewTest, EveryShowingStartsAfresh) {
    survey->Show();
    AnswerUpToTheLast();
    // Closing on the last question leaves a full set of answers behind, which the next Show() must
    // clear from the stored feedback as well as from the toggles and fields.
    survey->OnCloseButtonCLick();
    survey->Show();
    EXPECT_EQ(survey->currentQuestion, 0);
    EXPECT_TRUE(survey->feedback.a1.empty());
    EXPECT_FALSE(Choice(1, 1)->isOn);
    EXPECT_TRUE(Box(2)->text.empty());
}

TEST(FeedbackEmailPatternTest, MatchesWholeAddressesOnly) {
    // Among the edges: a four-letter ending passes and a seven-letter one fails, four numbers pass
    // as a host and three fail. The rows with a space or trailing text fail because the whole
    // string has to match, not a part of it.
    const struct {
        const char* text;
        bool valid;
    } rows[] = {
        {"player@example.com", true},
        {"first.last@mail.example.org", true},
        {"a@example.de", true},
        {"under_score-dash@sub.example.info", true},
        {"me@192.168.1.20", true},
        {"me@example", false},  // no dot after the at sign
        {"me@localhost", false},
        {"me@example.toolong", false},
        {"@example.com", false},
        {"me@@example.com", false},
        {"me example@example.com", false},
        {"me@example.com trailing", false},
        {"", false},
        {"me@1.2.3", false},
    };
    for (const auto& row : rows) EXPECT_EQ(FeedbackQuestion8::IsEmail(row.text), row.valid) << row.text;
    // The domain is the one accepted in the first row and the letters before it are plain, so only
    // the length can be the reason to refuse.
    EXPECT_FALSE(FeedbackQuestion8::IsEmail(std::string(100000, 'a') + "@example.com")) << "an endless text";
}

TEST_F(FeedbackViewTest, WithoutMailSettingsTheClaimSaysSoAndChangesNothing) {
    survey->Show();
    AnswerUpToTheLast();
    const std::string before = StoredRecord();
    Press(survey, "Panel/Claim");
    // The claim gives up within the button press itself, so no waiting is needed before the
    // checks.
    EXPECT_FALSE(survey->IsSending());
    EXPECT_EQ(PopupText(), FeedbackView::kNoMailMsg);
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_FALSE(Prefs::HasKey(MainView::kFeedbackTimeKey));
    EXPECT_TRUE(survey->IsActive());
    EXPECT_TRUE(main->objectFeedbackParent->activeSelf());
}

TEST_F(FeedbackViewTest, ASentSurveyPaysOnceHidesTheButtonAndStartsItsThirtyDays) {
    // The delayed answer keeps the send open long enough to check the survey while it is still
    // waiting.
    LoopbackSmtp server({"--delay", "0.3"});
    ASSERT_TRUE(server.started());
    WriteMailSettings(server);
    // Taken before the claim, so the reward is checked as a difference and not against a fixed
    // starting balance.
    const int coins = data->playerData.coin;
    survey->Show();
    AnswerUpToTheLast();
    Press(survey, "Panel/Claim");
    ASSERT_TRUE(survey->IsSending());
    EXPECT_TRUE(survey->goSending->activeSelf()) << "the wheel turns while the server answers";
    EXPECT_FALSE(survey->goClaim->GetComponent<platform::Button>()->interactable);
    survey->OnCloseButtonCLick();
    EXPECT_TRUE(survey->IsActive()) << "the claim waits for the answer";
    WaitForTheSend();

    // Exactly one mail, and fatal because the next line takes the first element.
    ASSERT_EQ(server.Received().size(), 1u);
    const auto mail = server.Received()[0];
    EXPECT_EQ(mail.at("subject"), "[Zintra] User Feedback");
    // The ordered type keeps the keys as they were sent. A plain json object would sort them and
    // put "a1" first, which would make the check for a leading "q1" fail.
    const auto body = nlohmann::ordered_json::parse(mail.at("body").get<std::string>());
    EXPECT_EQ(body.at("a8"), "player@example.com");
    EXPECT_EQ(body.at("q2"), "What did you like about the game?");
    EXPECT_EQ(body.begin().key(), "q1");

    EXPECT_EQ(data->playerData.coin, coins + FeedbackView::kFeedbackCoins);
    // The reward must be in the saved record too, not only in memory. This line and the coin
    // view's text below both count on kFeedbackCoins being 100.
    EXPECT_NE(StoredRecord().find("\"coin\":" + std::to_string(coins + 100)), std::string::npos);
    EXPECT_FALSE(survey->IsActive());
    EXPECT_FALSE(main->objectFeedbackParent->activeSelf());
    auto* claim = View<ClaimCoinView>();
    EXPECT_TRUE(claim->IsActive());
    EXPECT_EQ(claim->textTitle->text, Constants::THANK_YOU_MSG);
    EXPECT_EQ(claim->textCoin->text, "100");

    // The button stays away for 30 whole days after the send and is back on the 31st.
    const std::string sent = Prefs::GetString(MainView::kFeedbackTimeKey, "");
    ASSERT_TRUE(platform::DateTimeBinary::FromText(sent).has_value());
    using namespace std::chrono_literals;
    // The pinned clock goes from 10 June 12:00 UTC to 11 July 08:00, which is 30 days and 20
    // hours. Only 30 whole days have passed, so the button stays hidden although the UTC date is
    // already 31 days on. Four more hours complete day 31.
    platform::WallClock::Advance(std::chrono::duration<double>(30 * 24h + 20h).count());
    // Moving the clock does not refresh the view by itself, so the check is called by hand.
    main->CheckForFeedbackParentShow();
    EXPECT_FALSE(main->objectFeedbackParent->activeSelf());
    platform::WallClock::Advance(std::chrono::duration<double>(4h).count());
    main->CheckForFeedbackParentShow();
    EXPECT_TRUE(main->objectFeedbackParent->activeSelf());
}

TEST_F(FeedbackViewTest, ARefusedSendGrantsNothingAndKeepsTheSurveyOpen) {
    LoopbackSmtp server({"--refuse-recipient"});
    ASSERT_TRUE(server.started());
    WriteMailSettings(server);
    survey->Show();
    AnswerUpToTheLast();
    // Taken after the answers and right before the claim, so any difference could come only from
    // the claim.
    const std::string before = StoredRecord();
    Press(survey, "Panel/Claim");
    WaitForTheSend();
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(PopupText(), FeedbackView::kNotSentMsg);
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_FALSE(Prefs::HasKey(MainView::kFeedbackTimeKey));
    EXPECT_TRUE(survey->IsActive());
    EXPECT_EQ(survey->currentQuestion, 7) << "still on the address, ready to try again";
    // The claim button, disabled during a send, has to come back or the player could not try
    // again.
    EXPECT_TRUE(survey->goClaim->GetComponent<platform::Button>()->interactable);
    EXPECT_TRUE(main->objectFeedbackParent->activeSelf());
    EXPECT_FALSE(View<ClaimCoinView>()->IsActive());
}

TEST_F(FeedbackViewTest, AnAddressThatIsNoAddressIsNotSent) {
    survey->Show();
    AnswerUpToTheLast();
    // Replaces the good address with one whose domain has no dot. There are no mail settings here
    // either, yet the popup is the one for a bad answer, so the address is checked before the
    // settings are.
    Answer(8, "player@example");
    Press(survey, "Panel/Claim");
    EXPECT_FALSE(survey->IsSending());
    EXPECT_EQ(PopupText(), Constants::MSG_INVALID);
    // A refused address is not stored among the answers.
    EXPECT_TRUE(survey->feedback.a8.empty());
}

}  // namespace
