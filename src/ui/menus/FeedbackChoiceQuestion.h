/*
 * Base for a question with two fixed answers: a subclass only passes its question and answer
 * fields in the record and the two texts to store.
 */
#pragma once
// A question answered with one of two toggles; with both on, the second one's answer stands.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/menus/FeedbackQuestion.h"

namespace platform {
class Toggle;
}

class FeedbackChoiceQuestion : public FeedbackQuestion {
    ZINTRA_COMPONENT(FeedbackChoiceQuestion)
public:
    platform::Ref<platform::Toggle> toggle1;
    platform::Ref<platform::Toggle> toggle2;

    bool IsAnswerValid() override;
    void OnQuestionOver() override;
    void ClearAnswer() override;
    void Fields(platform::FieldVisitor& v) override;

protected:
    FeedbackChoiceQuestion() = default;
    FeedbackChoiceQuestion(std::string Feedback::*question, std::string Feedback::*answer, const char* first,
                           const char* second)
        : question_(question), answer_(answer), first_(first), second_(second) {}
    // The returned pointer leads into the record itself, so it is good only while that record
    // lives.
    const std::string* Question(Feedback& record) override {
        return question_ ? &(record.*question_) : nullptr;
    }

private:
    std::string Feedback::*question_ = nullptr;
    std::string Feedback::*answer_ = nullptr;
    // The two texts are kept as bare pointers, not copies, so what is passed in must outlive the
    // panel.
    const char* first_ = "";
    const char* second_ = "";
};
