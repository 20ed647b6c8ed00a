/*
 * Shows and hides a survey panel, and finds the record it fills through the FeedbackView above it.
 */
#include "ui/menus/FeedbackQuestion.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/menus/FeedbackView.h"

void FeedbackQuestion::Fields(platform::FieldVisitor& v) {
    v("textTitle", textTitle);
}

Feedback* FeedbackQuestion::CurrentFeedback() {
    // Looked up on first use and then kept; a failed lookup leaves view null, so the next call
    // tries again.
    if (!view) view = GetComponentInParent<FeedbackView>();
    return view ? &view->feedback : nullptr;
}

void FeedbackQuestion::Show() {
    if (Feedback* record = CurrentFeedback(); record && textTitle)
        if (const std::string* title = Question(*record)) textTitle->text = *title;
    gameObject()->SetActive(true);
}

void FeedbackQuestion::Hide() {
    gameObject()->SetActive(false);
}

bool FeedbackQuestion::IsAnswerValid() {
    return true;
}

void FeedbackQuestion::OnQuestionOver() {}
