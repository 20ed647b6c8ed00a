/*
 * Runs the survey from its first panel to the reward. Show empties the record and steps to the
 * first question; OnNext and OnClaim have the shown panel store its answer before they move on or
 * send. SendEmail hands the record to a job, which Update polls each frame until OnEmailDone
 * either leaves the survey open or calls GiveReward. The job pointer sending_ doubles as the busy
 * flag: while it is set, the next, previous, claim and close handlers do nothing.
 */
#include "ui/menus/FeedbackView.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "platform/core/DateTimeBinary.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/services/MailSendJob.h"
#include "platform/services/MailSettings.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/ClaimCoinView.h"
#include "ui/menus/FeedbackQuestion.h"
#include "ui/menus/MainView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/UIManager.h"

namespace {

constexpr float kSpinDegreesPerSecond = 300;

void SetInteractable(const platform::Ref<platform::GameObject>& go, bool on) {
    if (go)
        if (auto* button = go->GetComponent<platform::Button>()) button->interactable = on;
}

}  // namespace

void FeedbackView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("questions", questions);
    v("textFeedbackCount", textFeedbackCount);
    v("goNext", goNext);
    v("goClaim", goClaim);
    v("goPrevious", goPrevious);
    v("goSending", goSending);
    v("objectLoadingCirlce", objectLoadingCirlce);
    v("goClose", goClose);
}

void FeedbackView::Show() {
    // A new record drops the answers of an earlier run; the panels are cleared as well because
    // their widgets hold their own state.
    feedback = Feedback{};
    // One before the first, as CheckForNextQuestion adds one before it shows a panel: -1 becomes
    // 0.
    currentQuestion = -1;
    for (auto& question : questions)
        if (question) question->ClearAnswer();
    if (goNext) goNext->SetActive(true);
    if (goClaim) goClaim->SetActive(false);
    if (goPrevious) goPrevious->SetActive(false);
    SetWaiting(false);
    CheckForNextQuestion();
    BaseView::Show();
    // Paired with the Remove in Hide. The pushed handler is the close button's own, so it too is
    // refused during a send.
    BackButtonStack::Push(this, [this] { OnCloseButtonCLick(); });
    if (auto* events = platform::EventSystem::Current(); events && goNext)
        events->SetSelectedGameObject(goNext.get());
}

void FeedbackView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void FeedbackView::OnCloseButtonCLick() {
    if (IsSending()) return;  // the claim waits for the server's answer
    Hide();
}

// Both callers check the range of currentQuestion first, because questions is indexed below
// without a check.
void FeedbackView::ShowCurrentQuestion() {
    const int count = static_cast<int>(questions.size());
    // The index counts from 0 and the text from 1: index 0 of 8 panels reads "Feedback - 1/8".
    if (textFeedbackCount)
        textFeedbackCount->text =
            std::string("Feedback - ") + std::to_string(currentQuestion + 1) + "/" + std::to_string(count);
    for (int i = 0; i < count; ++i)
        if (questions[i] && i != currentQuestion) questions[i]->Hide();
    if (questions[currentQuestion]) questions[currentQuestion]->Show();
    if (goPrevious) goPrevious->SetActive(currentQuestion > 0);
    // On the last panel the claim button takes the place of the next button; with 8 panels that is
    // index 7.
    const bool last = currentQuestion == count - 1;
    if (goNext) goNext->SetActive(!last);
    if (goClaim) goClaim->SetActive(last);
}

void FeedbackView::CheckForNextQuestion() {
    ++currentQuestion;
    if (currentQuestion >= 0 && currentQuestion < static_cast<int>(questions.size())) ShowCurrentQuestion();
}

void FeedbackView::CheckForPreviousQuestion() {
    --currentQuestion;
    if (currentQuestion >= 0 && currentQuestion < static_cast<int>(questions.size())) ShowCurrentQuestion();
}

bool FeedbackView::StoreCurrentAnswer() {
    // A running send or an index out of range is turned away silently; the message below is for a
    // bad answer or an empty slot.
    if (IsSending() || currentQuestion < 0 || currentQuestion >= static_cast<int>(questions.size()))
        return false;
    FeedbackQuestion* question = questions[currentQuestion].get();
    if (!question || !question->IsAnswerValid()) {
        ShowMessage(Constants::MSG_INVALID, 1);
        return false;
    }
    question->OnQuestionOver();
    return true;
}

void FeedbackView::OnNext() {
    if (StoreCurrentAnswer()) CheckForNextQuestion();
}

void FeedbackView::OnPrevious() {
    // Going back neither checks nor stores the shown answer. The panel is only hidden, so its
    // widgets are read when the player moves forward from it again.
    if (IsSending() || currentQuestion <= 0) return;
    CheckForPreviousQuestion();
}

void FeedbackView::OnClaim() {
    if (StoreCurrentAnswer()) SendEmail();
}

void FeedbackView::SendEmail() {
    std::string problem;
    std::optional<platform::MailSettings> settings = platform::MailSettings::Load(problem);
    if (!settings) {
        platform::Log::Warn("FeedbackView : ", problem, "; the survey cannot be sent");
        ShowMessage(kNoMailMsg, kMessageSeconds);
        return;
    }
    platform::MailMessage message{settings->from, settings->to, kSubject, feedback.ToJson()};
    platform::Log::Info("FeedbackView : sending the survey to ", settings->to, " through ", settings->host,
                        ":", settings->port);
    // This moves the settings into the job, so whatever reads them, such as the message and the
    // log line above, has to come first.
    sending_ = std::make_shared<platform::MailSendJob>(std::move(*settings), std::move(message));
    SetWaiting(true);
}

void FeedbackView::Update() {
    if (!sending_) return;
    // Unscaled time keeps the wheel turning even when the game's time scale is zero. At 300
    // degrees a second, a frame of 0.02 s turns it by 6 degrees.
    if (objectLoadingCirlce)
        objectLoadingCirlce->transform()->Rotate(
            {0, 0, -kSpinDegreesPerSecond * platform::Time::unscaledDeltaTime});
    if (std::optional<platform::MailResult> result = sending_->Poll()) {
        // The job is dropped and the buttons are freed before the result is handled, so after a
        // failed send the player can press claim again.
        sending_.reset();
        SetWaiting(false);
        OnEmailDone(*result);
    }
}

void FeedbackView::OnEmailDone(const platform::MailResult& result) {
    if (!result.sent) {
        // Nothing is granted or stored: the survey stays open with its answers for another try.
        platform::Log::Error("FeedbackView : the survey e-mail was not sent: ", result.error);
        ShowMessage(kNotSentMsg, kMessageSeconds);
        return;
    }
    platform::Log::Info("FeedbackView : the survey e-mail was sent");
    GiveReward();
}

void FeedbackView::GiveReward() {
    if (auto* main = UIManager::Find<MainView>()) main->ToggleFeedbackParent(false);
    {
        // The inner braces end this transaction before the claim view opens; the time and the
        // coins must both stay inside them.
        platform::PlayerPrefs::Transaction event;  // the time and the coins land together
        platform::PlayerPrefs::SetString(MainView::kFeedbackTimeKey,
                                         platform::DateTimeBinary::ToText(platform::WallClock::LocalNow()));
        // No coin event: the claim view counts the top bar up when the player takes the coins.
        if (DataManager::_instance) DataManager::_instance->AddCoins(kFeedbackCoins, false);
    }
    if (auto* claim = GlobalUIManager::Find<ClaimCoinView>())
        claim->Show(kFeedbackCoins, Constants::THANK_YOU_MSG, Constants::FEEDBACK_REWARD_MSG);
    Hide();
}

// The next button is left out: a send starts from the claim button, and StoreCurrentAnswer refuses
// a step forward while the job runs.
void FeedbackView::SetWaiting(bool waiting) {
    if (goSending) goSending->SetActive(waiting);
    SetInteractable(goClaim, !waiting);
    SetInteractable(goPrevious, !waiting);
    SetInteractable(goClose, !waiting);
}

void FeedbackView::ShowMessage(const char* text, float seconds) {
    if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
        popup->ShowView(text, seconds);
    else
        platform::Log::Warn("FeedbackView : no MessagePopupView for \"", text, "\"");
}
