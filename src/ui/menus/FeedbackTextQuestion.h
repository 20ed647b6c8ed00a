/*
 * Base for the worded questions: a subclass passes its question and answer fields in the record,
 * and the methods here read and write through them.
 */
#pragma once
// A question answered in words: any text that is not empty.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/menus/FeedbackQuestion.h"

namespace platform {
class InputField;
}

class FeedbackTextQuestion : public FeedbackQuestion {
    ZINTRA_COMPONENT(FeedbackTextQuestion)
public:
    platform::Ref<platform::InputField> ifAnswer;

    bool IsAnswerValid() override;
    void OnQuestionOver() override;
    void ClearAnswer() override;
    void Fields(platform::FieldVisitor& v) override;

protected:
    FeedbackTextQuestion() = default;
    FeedbackTextQuestion(std::string Feedback::*question, std::string Feedback::*answer)
        : question_(question), answer_(answer) {}
    const std::string* Question(Feedback& record) override {
        return question_ ? &(record.*question_) : nullptr;
    }
    std::string AnswerText() const;

private:
    // These name a field of Feedback, not an address, so they work with whichever record is handed
    // in; null means there is no title to show or no place to store.
    std::string Feedback::*question_ = nullptr;
    std::string Feedback::*answer_ = nullptr;
};
