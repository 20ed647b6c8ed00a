#pragma once
// The eight-question survey. A finished survey goes out by e-mail to the configured address; only
// a sent one earns its 100 coins, hides the menu's feedback button and starts its 30 days. The
// send runs off the frame loop while a spinner turns and the buttons wait.
#include <memory>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/menus/Feedback.h"
#include "ui/views/BaseView.h"

class FeedbackQuestion;
namespace platform {
class MailSendJob;
struct MailResult;
}  // namespace platform

class FeedbackView : public BaseView {
    ZINTRA_COMPONENT(FeedbackView)
public:
    static constexpr int kFeedbackCoins = 100;
    static constexpr const char* kSubject = "[Zintra] User Feedback";
    static constexpr const char* kNoMailMsg = "The survey cannot be sent: no mail server is set up";
    static constexpr const char* kNotSentMsg = "The survey could not be sent. Please try again later.";
    static constexpr float kMessageSeconds = 2.5f;

    std::vector<platform::Ref<FeedbackQuestion>> questions;
    Feedback feedback;
    platform::Ref<platform::Text> textFeedbackCount;
    platform::Ref<platform::GameObject> goNext;
    platform::Ref<platform::GameObject> goClaim;
    platform::Ref<platform::GameObject> goPrevious;
    int currentQuestion = -1;
    // Shown while the survey is being sent, with the wheel that turns in it.
    platform::Ref<platform::GameObject> goSending;
    platform::Ref<platform::GameObject> objectLoadingCirlce;
    platform::Ref<platform::GameObject> goClose;

    void Show() override;
    void Hide() override;
    void OnNext();
    void OnPrevious();
    void OnClaim();
    void OnCloseButtonCLick();
    void CheckForNextQuestion();
    void CheckForPreviousQuestion();
    bool IsSending() const { return sending_ != nullptr; }

    void Update() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    void ShowCurrentQuestion();
    // Checks the shown question's answer and puts it in the record; false (and a message) when invalid.
    bool StoreCurrentAnswer();
    void SendEmail();
    void OnEmailDone(const platform::MailResult& result);
    void GiveReward();
    void SetWaiting(bool waiting);
    static void ShowMessage(const char* text, float seconds);

    // Shared so the view stays copyable as a template; only the shown view ever holds one.
    std::shared_ptr<platform::MailSendJob> sending_;
};
