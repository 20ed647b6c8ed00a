/*
 * Turns the state of two toggles into one answer text and writes it to the survey record through a
 * member pointer.
 */
#include "ui/menus/FeedbackChoiceQuestion.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Toggle.h"

void FeedbackChoiceQuestion::Fields(platform::FieldVisitor& v) {
    FeedbackQuestion::Fields(v);
    v("toggle1", toggle1);
    v("toggle2", toggle2);
}

bool FeedbackChoiceQuestion::IsAnswerValid() {
    return (toggle1 && toggle1->isOn) || (toggle2 && toggle2->isOn);
}

void FeedbackChoiceQuestion::OnQuestionOver() {
    Feedback* record = CurrentFeedback();
    // With no view above the panel, or with the null answer_ of the default constructor, there is
    // nowhere to write.
    if (!record || !answer_) return;
    if (toggle1 && toggle1->isOn) record->*answer_ = first_;
    if (toggle2 && toggle2->isOn) record->*answer_ = second_;
}

void FeedbackChoiceQuestion::ClearAnswer() {
    if (toggle1) toggle1->SetIsOnWithoutNotify(false);
    if (toggle2) toggle2->SetIsOnWithoutNotify(false);
}
