/*
 * Takes the answer from an input field and writes it to the record through a member pointer.
 */
#include "ui/menus/FeedbackTextQuestion.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/InputField.h"

void FeedbackTextQuestion::Fields(platform::FieldVisitor& v) {
    FeedbackQuestion::Fields(v);
    v("ifAnswer", ifAnswer);
}

std::string FeedbackTextQuestion::AnswerText() const {
    // A missing field reads as empty, so IsAnswerValid fails and the survey does not move on from
    // this panel.
    return ifAnswer ? ifAnswer->text : std::string();
}

bool FeedbackTextQuestion::IsAnswerValid() {
    return !AnswerText().empty();
}

void FeedbackTextQuestion::OnQuestionOver() {
    if (Feedback* record = CurrentFeedback(); record && answer_) record->*answer_ = AnswerText();
}

void FeedbackTextQuestion::ClearAnswer() {
    if (ifAnswer) ifAnswer->SetTextWithoutNotify("");
}
